import QtQuick
import QuorvelApp

// Placeholder until the permission card is built.
Rectangle {
    signal skipped()
    signal setupStarted()
    width: AppTheme.px(720)
    height: AppTheme.px(520)
    color: AppTheme.surface
}
