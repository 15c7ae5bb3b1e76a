import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuorvelApp

// The screenshot entry of the toolbar row: a click flips the capture menu, and an accent ring pulses while
// a capture is in progress (seen wherever a host keeps a toolbar shown during one, such as the move preview).
Item {
    id: captureBtn

    property Item toolbar: null
    property Item menu: null

    readonly property bool menuOpen: menu !== null && menu.visible
    // Hover or an open menu light the glyph and the chevron alike.
    readonly property bool lit: captureMA.containsMouse || menuOpen

    width: AppTheme.px(44)
    height: AppTheme.toolbarButtonHeight
    implicitWidth: width
    implicitHeight: height
    Layout.preferredWidth: width
    Layout.preferredHeight: height
    Layout.alignment: Qt.AlignVCenter

    ToolTip.text: qsTranslate("FloatingToolbar", "Capture")
    ToolTip.delay: 500
    ToolTip.visible: captureMA.containsMouse && !menuOpen

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: AppTheme.cornerSmall
        color: captureMA.pressed || captureBtn.menuOpen ? "#18FFFFFF" : captureMA.containsMouse ? "#10FFFFFF" : "transparent"
        Behavior on color {
            ColorAnimation { duration: AppTheme.durationFast }
        }
    }

    Canvas {
        id: captureGlyph
        objectName: "captureGlyph"
        readonly property color strokeColor: captureBtn.lit ? AppTheme.text : AppTheme.textDim
        width: AppTheme.px(17)
        height: AppTheme.px(17)
        anchors.left: parent.left
        anchors.leftMargin: AppTheme.px(8)
        anchors.verticalCenter: parent.verticalCenter
        onStrokeColorChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = strokeColor
            ctx.lineWidth = 1.8
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            const m = 3
            const s = width - 2 * m
            const e = m + s
            ctx.beginPath()
            ctx.moveTo(m, m + 5); ctx.lineTo(m, m); ctx.lineTo(m + 5, m)
            ctx.moveTo(e - 5, m); ctx.lineTo(e, m); ctx.lineTo(e, m + 5)
            ctx.moveTo(e, e - 5); ctx.lineTo(e, e); ctx.lineTo(e - 5, e)
            ctx.moveTo(m + 5, e); ctx.lineTo(m, e); ctx.lineTo(m, e - 5)
            ctx.stroke()
        }
    }

    Canvas {
        id: captureChevron
        objectName: "captureChevron"
        readonly property color fillColor: captureBtn.lit ? AppTheme.text : AppTheme.textMute
        width: AppTheme.px(8)
        height: AppTheme.px(6)
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.px(7)
        anchors.verticalCenter: parent.verticalCenter
        onFillColorChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = fillColor
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width / 2, height)
            ctx.closePath()
            ctx.fill()
        }
    }

    MouseArea {
        id: captureMA
        objectName: "captureMA"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (captureBtn.menu)
                captureBtn.menu.visible = !captureBtn.menu.visible
        }
    }

    Rectangle {
        id: captureProgressRing
        objectName: "captureProgressRing"
        anchors.centerIn: parent
        width: parent.width - AppTheme.px(4)
        height: parent.height - AppTheme.px(4)
        radius: AppTheme.cornerSmall + 1
        color: "transparent"
        border.color: AppTheme.accent
        border.width: AppTheme.px(2)
        opacity: 0
        visible: opacity > 0

        // Runs only while the button can be seen: a toolbar hidden for the grab pulses nothing.
        SequentialAnimation on opacity {
            id: pulse
            running: appController.captureInProgress && captureBtn.visible
            loops: Animation.Infinite
            NumberAnimation { to: 0.85; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0.2; duration: 280; easing.type: Easing.InQuad }
        }
    }

    // Stopping the pulse would leave its last value; the end of a capture clears the ring at once.
    Connections {
        target: appController
        function onCaptureInProgressChanged() {
            if (!appController.captureInProgress)
                captureProgressRing.opacity = 0
        }
    }
}
