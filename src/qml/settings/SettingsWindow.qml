import QtQuick
import QuorvelApp

// Placeholder until the panel is built.
Rectangle {
    width: AppTheme.settingsWidth
    height: AppTheme.settingsHeight
    color: AppTheme.surface
}
