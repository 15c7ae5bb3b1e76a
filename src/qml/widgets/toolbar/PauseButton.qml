import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuorvelApp

// The toolbar's first button: a quick click pauses or resumes the overlay; a 400 ms hold or a right press
// opens the pause menu instead. Its texts belong to the toolbar's translation context.
Item {
    id: pauseBtn

    property Item toolbar: null
    property Item menu: null
    property real longPressProgress: 0
    property real pressX: 0
    property real pressY: 0
    property bool pointerMoved: false
    property bool secondaryPress: false
    readonly property string hotkeyLabel: toolbar ? toolbar.shortcutLabel("toggleOverlay") : ""
    readonly property int moveCancelThreshold: AppTheme.isMacOS ? 14 : 5

    function resetPress() {
        secondaryPress = false
        longPressProgress = 0
        pointerMoved = false
    }

    Layout.preferredWidth: AppTheme.toolbarButtonWidth
    Layout.preferredHeight: AppTheme.toolbarButtonHeight
    implicitWidth: AppTheme.toolbarButtonWidth
    implicitHeight: AppTheme.toolbarButtonHeight

    onLongPressProgressChanged: progressRing.requestPaint()

    NumberAnimation {
        id: longPressAnim
        objectName: "longPressAnim"
        target: pauseBtn
        property: "longPressProgress"
        from: 0
        to: 1
        duration: 400
        easing.type: Easing.Linear
        // Only a hold that runs its course opens the menu; stopping the animation does not.
        onFinished: {
            if (pauseBtn.menu)
                pauseBtn.menu.visible = true
        }
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: AppTheme.cornerSmall
        color: pauseMA.pressed ? AppTheme.accentSoft : pauseMA.containsMouse ? "#10FFFFFF" : "transparent"
        Behavior on color {
            ColorAnimation { duration: AppTheme.durationFast }
        }
    }

    Canvas {
        id: pausePlayIcon
        objectName: "pausePlayIcon"
        width: AppTheme.px(18)
        height: AppTheme.px(18)
        anchors.centerIn: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const s = width / 24
            if (appController.overlayEnabled) {
                ctx.strokeStyle = AppTheme.text
                ctx.lineWidth = 2.4 * s
                ctx.lineCap = "round"
                ctx.beginPath()
                ctx.moveTo(9 * s, 4 * s)
                ctx.lineTo(9 * s, 18 * s)
                ctx.moveTo(15 * s, 4 * s)
                ctx.lineTo(15 * s, 18 * s)
                ctx.stroke()
            } else {
                ctx.fillStyle = AppTheme.accent
                ctx.beginPath()
                ctx.moveTo(7 * s, 4 * s)
                ctx.lineTo(19 * s, 12 * s)
                ctx.lineTo(7 * s, 20 * s)
                ctx.closePath()
                ctx.fill()
            }
        }

        Connections {
            target: appController
            function onOverlayEnabledChanged() { pausePlayIcon.requestPaint() }
        }
    }

    // Traces the button's outline clockwise from the left end of the top edge as the hold runs. The
    // visible length is walked segment by segment: Qt's dash patterns count in line widths.
    Canvas {
        id: progressRing
        objectName: "progressRing"
        anchors.fill: parent
        visible: pauseMA.pressed && pauseBtn.longPressProgress > 0
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const m = 1.5
            const r = AppTheme.cornerSmall
            const x = m
            const y = m
            const w = width - 2 * m
            const h = height - 2 * m
            const quarter = Math.PI * r / 2
            // Straight edges as [from, to]; corner arcs as [centre, start angle].
            const segments = [
                { length: w - 2 * r, from: [x + r, y], to: [x + w - r, y] },
                { length: quarter, centre: [x + w - r, y + r], angle: -Math.PI / 2 },
                { length: h - 2 * r, from: [x + w, y + r], to: [x + w, y + h - r] },
                { length: quarter, centre: [x + w - r, y + h - r], angle: 0 },
                { length: w - 2 * r, from: [x + w - r, y + h], to: [x + r, y + h] },
                { length: quarter, centre: [x + r, y + h - r], angle: Math.PI / 2 },
                { length: h - 2 * r, from: [x, y + h - r], to: [x, y + r] },
                { length: quarter, centre: [x + r, y + r], angle: Math.PI }
            ]
            const perimeter = segments.reduce((sum, seg) => sum + seg.length, 0)
            let left = perimeter * Math.min(1, pauseBtn.longPressProgress)
            ctx.strokeStyle = AppTheme.accent
            ctx.lineWidth = 2
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.moveTo(x + r, y)
            for (const seg of segments) {
                if (left <= 0)
                    break
                const part = Math.min(1, seg.length > 0 ? left / seg.length : 1)
                if (seg.from) {
                    ctx.lineTo(seg.from[0] + (seg.to[0] - seg.from[0]) * part,
                               seg.from[1] + (seg.to[1] - seg.from[1]) * part)
                } else {
                    ctx.arc(seg.centre[0], seg.centre[1], r, seg.angle,
                            seg.angle + part * Math.PI / 2, false)
                }
                left -= seg.length
            }
            ctx.stroke()
        }
    }

    MouseArea {
        id: pauseMA
        objectName: "pauseMA"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor

        onPressed: mouse => {
            pauseBtn.secondaryPress = mouse.button === Qt.RightButton
            if (pauseBtn.secondaryPress) {
                if (pauseBtn.menu)
                    pauseBtn.menu.visible = true
                return
            }
            pauseBtn.pressX = mouse.x
            pauseBtn.pressY = mouse.y
            pauseBtn.pointerMoved = false
            pauseBtn.longPressProgress = 0
            longPressAnim.restart()
        }
        onPositionChanged: mouse => {
            if (!pressed || pauseBtn.secondaryPress || pauseBtn.pointerMoved)
                return
            if (Math.abs(mouse.x - pauseBtn.pressX) + Math.abs(mouse.y - pauseBtn.pressY)
                    >= pauseBtn.moveCancelThreshold) {
                pauseBtn.pointerMoved = true
                longPressAnim.stop()
                pauseBtn.longPressProgress = 0
            }
        }
        onReleased: {
            if (pauseBtn.secondaryPress) {
                pauseBtn.resetPress()
                return
            }
            if (longPressAnim.running) {
                longPressAnim.stop()
                if (!pauseBtn.pointerMoved)
                    appController.toggleOverlay()
            }
            pauseBtn.longPressProgress = 0
            pauseBtn.pointerMoved = false
        }
        onCanceled: {
            longPressAnim.stop()
            pauseBtn.resetPress()
        }
    }

    ToolTip.visible: pauseMA.containsMouse && !pauseMA.pressed
    ToolTip.delay: 500
    ToolTip.text: appController.overlayEnabled
                  ? qsTranslate("FloatingToolbar", "Pause  %1 · hold for menu").arg(pauseBtn.hotkeyLabel)
                  : qsTranslate("FloatingToolbar", "Resume  %1").arg(pauseBtn.hotkeyLabel)
}
