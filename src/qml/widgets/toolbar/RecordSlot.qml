import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuorvelApp

// The recording control at the end of the toolbar row. It shows the recorder's state as the controller
// publishes it: compact in idle, saving and failed (a click opens the record menu), wide while initialising,
// recording or paused (the body pauses and resumes, the square at the right end stops).
Item {
    id: recordSlot

    property Item toolbar: null
    property Item menu: null

    readonly property int recState: appController.recordingState
    readonly property bool isActive: recState === 1 || recState === 2
    readonly property bool isInitializing: recState === 5
    readonly property bool wide: isActive || isInitializing
    readonly property bool menuOpen: menu !== null && menu.visible
    readonly property bool lit: recMA.containsMouse || menuOpen
    // Right strip that holds the stop square; a click there never pauses.
    readonly property real stopStripWidth: AppTheme.px(22)
    readonly property string toolTipText: recState === 5 ? qsTranslate("FloatingToolbar", "Starting recorder…")
        : recState === 1 ? qsTranslate("FloatingToolbar", "Recording  ·  click to pause  ·  stop")
        : recState === 2 ? qsTranslate("FloatingToolbar", "Paused  ·  click to resume  ·  stop")
        : qsTranslate("FloatingToolbar", "Record")

    // Set by the heads-up window while a window of their own draws the two changing labels over the slot: the slot
    // then leaves them out and keeps them still, so their changes repaint only that small window.
    property bool labelsElsewhere: false
    // The time the slot's own label keeps meanwhile: the same text, so its place and size stay as they were.
    property string heldElapsedString: ""
    onLabelsElsewhereChanged: if (labelsElsewhere) heldElapsedString = elapsedString
    // What the two changing labels show now, wherever they are drawn.
    readonly property real recLevel: recState === 2 ? 0.5 : recState === 1 ? recBlink.level : 1.0
    readonly property string elapsedString: elapsedText(appController.recordingElapsed)
    readonly property alias recLabelItem: recLabel
    readonly property alias elapsedLabelItem: elapsedLabel

    // Whole recorded seconds as mm:ss with no hours field (3600 s reads 60:00).
    function elapsedText(seconds) {
        const s = Math.max(0, Math.floor(seconds))
        const m = Math.floor(s / 60)
        const r = s % 60
        return (m < 10 ? "0" : "") + m + ":" + (r < 10 ? "0" : "") + r
    }

    readonly property real wideWidth: AppTheme.px(124)

    visible: appController.recordingAvailable
    width: !appController.recordingAvailable ? 0 : wide ? wideWidth : AppTheme.px(44)
    height: AppTheme.toolbarButtonHeight
    implicitWidth: width
    implicitHeight: height
    Layout.preferredWidth: width
    Layout.preferredHeight: height
    Layout.alignment: Qt.AlignVCenter
    clip: true
    Behavior on width {
        NumberAnimation { duration: AppTheme.durationNormal; easing.type: Easing.OutCubic }
    }

    ToolTip.delay: 500
    ToolTip.visible: recMA.containsMouse && !recMA.pressed
    ToolTip.text: toolTipText

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: AppTheme.cornerSmall
        color: recMA.pressed || recordSlot.menuOpen ? "#18FFFFFF" : recMA.containsMouse ? "#10FFFFFF" : "transparent"
        border.width: 1
        border.color: recordSlot.wide ? "#36F04040" : "transparent"
        Behavior on color {
            ColorAnimation { duration: AppTheme.durationFast }
        }
    }

    Canvas {
        id: recordGlyph
        objectName: "recordGlyph"
        readonly property color dotColor: recordSlot.lit || recordSlot.wide ? "#F04040" : "#D84848"
        readonly property color ringColor: recordSlot.lit ? "#FF6060" : "#C84040"
        readonly property bool ringShown: !recordSlot.wide
        width: AppTheme.px(16)
        height: AppTheme.px(16)
        x: AppTheme.px(9)
        anchors.verticalCenter: parent.verticalCenter
        onDotColorChanged: requestPaint()
        onRingColorChanged: requestPaint()
        onRingShownChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const cx = width / 2
            const cy = height / 2
            ctx.fillStyle = dotColor
            ctx.beginPath()
            ctx.arc(cx, cy, (ringShown ? 0.28 : 0.22) * width, 0, 2 * Math.PI)
            ctx.fill()
            if (ringShown) {
                ctx.strokeStyle = ringColor
                ctx.lineWidth = 1.4
                ctx.beginPath()
                ctx.arc(cx, cy, 0.42 * width, 0, 2 * Math.PI)
                ctx.stroke()
            }
        }
        Connections {
            target: appController
            function onRecordingStateChanged() { recordGlyph.requestPaint() }
        }
    }

    Text {
        id: recLabel
        objectName: "recLabel"

        property int dotCount: 1

        anchors.left: recordGlyph.right
        anchors.leftMargin: AppTheme.px(5)
        anchors.verticalCenter: parent.verticalCenter
        visible: recordSlot.wide && !recordSlot.labelsElsewhere
        // The full stops after "Ready" are not part of the translated word.
        text: recordSlot.recState === 5 ? qsTranslate("FloatingToolbar", "Ready") + ".".repeat(dotCount)
            : recordSlot.recState === 1 ? qsTranslate("FloatingToolbar", "REC")
            : recordSlot.recState === 2 ? qsTranslate("FloatingToolbar", "PAUSE") : ""
        color: recordSlot.recState === 5 ? AppTheme.accent : recordSlot.recState === 1 ? "#FF6A6A" : AppTheme.textDim
        font.family: AppTheme.monoFamily
        font.pixelSize: AppTheme.px(10)
        font.weight: Font.DemiBold
        // While recording the label blinks; pausing shows a steady half-opaque "PAUSE", every other state a
        // fully opaque label.
        opacity: recordSlot.labelsElsewhere ? 1.0 : recordSlot.recLevel

        // The "REC" blink: down to 0.45 over 620 ms and back over 620 ms, linearly, without end. It moves in
        // thirds of each half (about five changes a second) rather than at every refresh: each change is a frame of
        // whichever window draws the label.
        Timer {
            id: recBlink
            objectName: "recBlink"
            readonly property int stepsPerHalf: 3
            property int step: 0
            readonly property real level: {
                const fromTop = step <= stepsPerHalf ? step : 2 * stepsPerHalf - step
                return 1.0 - 0.55 * fromTop / stepsPerHalf
            }
            interval: Math.round(620 / stepsPerHalf)
            repeat: true
            running: recordSlot.recState === 1 && recordSlot.visible
            onTriggered: step = (step + 1) % (2 * stepsPerHalf)
            // Each blink phase starts fully opaque.
            onRunningChanged: {
                if (!running)
                    step = 0
            }
        }

        Timer {
            id: initDotTimer
            objectName: "initDotTimer"
            interval: 600
            repeat: true
            running: recordSlot.isInitializing && recordSlot.visible
            onTriggered: recLabel.dotCount = (recLabel.dotCount % 3) + 1
            // Every initialising phase starts again with one full stop.
            onRunningChanged: {
                if (!running)
                    recLabel.dotCount = 1
            }
        }
    }

    Text {
        id: elapsedLabel
        objectName: "elapsedLabel"
        anchors.left: recLabel.right
        anchors.leftMargin: AppTheme.px(5)
        anchors.right: stopBtn.left
        anchors.rightMargin: AppTheme.px(4)
        anchors.verticalCenter: parent.verticalCenter
        visible: recordSlot.isActive && !recordSlot.labelsElsewhere
        text: recordSlot.labelsElsewhere ? recordSlot.heldElapsedString : recordSlot.elapsedString
        color: AppTheme.text
        font.family: AppTheme.monoFamily
        font.pixelSize: AppTheme.px(10)
        elide: Text.ElideRight
    }

    Rectangle {
        id: stopBtn
        objectName: "stopBtn"
        z: 3
        width: AppTheme.px(10)
        height: AppTheme.px(10)
        radius: AppTheme.px(2)
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.px(6)
        anchors.verticalCenter: parent.verticalCenter
        visible: recordSlot.wide
        color: stopMA.containsMouse ? "#FF6060" : "#C04040"
        Behavior on color {
            ColorAnimation { duration: 80 }
        }

        ToolTip.delay: 400
        ToolTip.visible: stopMA.containsMouse
        ToolTip.text: qsTranslate("FloatingToolbar", "Stop recording")

        MouseArea {
            id: stopMA
            objectName: "stopMA"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onClicked: appController.stopRecording()
        }
    }

    MouseArea {
        id: recMA
        objectName: "recMA"
        z: 1
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => {
            if (recordSlot.isActive) {
                if (mouse.x < recordSlot.width - recordSlot.stopStripWidth)
                    appController.pauseResumeRecording()
            } else if (!recordSlot.isInitializing) {
                if (recordSlot.menu)
                    recordSlot.menu.visible = true
            }
        }
    }

    Canvas {
        id: recordChevron
        objectName: "recordChevron"
        readonly property color fillColor: recordSlot.lit ? AppTheme.text : AppTheme.textMute
        width: AppTheme.px(8)
        height: AppTheme.px(6)
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.px(7)
        anchors.verticalCenter: parent.verticalCenter
        visible: !recordSlot.wide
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
}
