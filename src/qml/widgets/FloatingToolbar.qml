import QtQuick
import QuorvelApp

// Placeholder for the floating toolbar: the pill and the interface its hosts rely on.
Item {
    id: root

    signal quitRequested()
    signal dragMoveTo(real toolbarWindowX, real toolbarWindowY, real globalCursorX, real globalCursorY)
    signal dragFinished(bool committed)

    readonly property rect toolbarRect: Qt.rect(root.x + bg.x, root.y, bg.width, bg.y + bg.height)
    readonly property rect toastRect: Qt.rect(0, 0, 0, 0)

    width: bg.width + AppTheme.px(20)
    height: bg.height + AppTheme.px(22)

    Rectangle {
        id: bg
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: AppTheme.px(14)
        width: AppTheme.px(600)
        height: AppTheme.toolbarChromeHeight
        radius: AppTheme.cornerRadius
        color: "#EB14171C"
        border.color: AppTheme.borderHi
    }
}
