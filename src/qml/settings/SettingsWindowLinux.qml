import QtQuick
import QuorvelApp

// Placeholder until the panel is built.
Rectangle {
    width: AppTheme.linuxSettingsWidth
    height: AppTheme.px(680)
    color: AppTheme.linuxBg
}
