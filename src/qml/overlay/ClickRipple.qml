import QtQuick
import QuorvelApp

// One reusable click ripple: a dot and three rings that grow and fade one after another, replayed on every
// trigger. It fills its parent; the press point is given in the parent's coordinates.
Item {
    id: root
    anchors.fill: parent

    property real cx: 0
    property real cy: 0
    property color ringColor: "#FFFFFF"
    property string label: ""
    readonly property real halfSize: settingsManager.rippleSize / 2
    readonly property int dur1: settingsManager.rippleDuration
    readonly property int dur2: settingsManager.rippleDuration + 60
    readonly property int dur3: settingsManager.rippleDuration + 110

    // For tests: the animations that make up one ripple.
    readonly property alias dotAnimation: dotAnim
    readonly property alias ring1Animation: ring1Anim
    readonly property alias ring2Animation: ring2Anim
    readonly property alias ring3Animation: ring3Anim

    function trigger(x, y, newColor, labelText) {
        if (!visible)
            return
        cx = x
        cy = y
        ringColor = (newColor === undefined || newColor === null || String(newColor) === "")
                ? settingsManager.leftClickColor : newColor
        label = (labelText === undefined || labelText === null) ? "" : String(labelText)
        dotAnim.restart()
        ring1Anim.restart()
        ring2Timer.restart()
        ring3Timer.restart()
    }

    // A ripple whose layer is hidden mid-play stops at once: nothing hidden animates.
    onVisibleChanged: if (!visible) cancel()

    function cancel() {
        ring2Timer.stop()
        ring3Timer.stop()
        dotAnim.stop()
        ring1Anim.stop()
        ring2Anim.stop()
        ring3Anim.stop()
        dot.opacity = 0
        ring1.opacity = 0
        ring2.opacity = 0
        ring3.opacity = 0
    }

    Rectangle {
        id: dot
        objectName: "dot"
        width: AppTheme.px(10)
        height: width
        radius: width / 2
        x: root.cx - width / 2
        y: root.cy - height / 2
        color: root.ringColor
        opacity: 0
        scale: 0.85
    }

    component Ring: Rectangle {
        width: 2 * root.halfSize
        height: width
        radius: width / 2
        x: root.cx - width / 2
        y: root.cy - height / 2
        color: "transparent"
        border.width: 1.5
        border.color: root.ringColor
        opacity: 0
        scale: 0.4
    }

    Ring { id: ring1; objectName: "ring1" }
    Ring { id: ring2; objectName: "ring2" }
    Ring { id: ring3; objectName: "ring3" }

    Text {
        id: labelText
        objectName: "label"
        visible: root.label !== ""
        text: root.label
        color: root.ringColor
        font.pixelSize: AppTheme.px(10)
        font.family: AppTheme.monoFamily
        x: root.cx - width / 2
        y: root.cy + root.halfSize * 0.72
        opacity: Math.max(ring1.opacity, ring2.opacity, ring3.opacity)
    }

    SequentialAnimation {
        id: dotAnim
        ParallelAnimation {
            NumberAnimation { target: dot; property: "opacity"; from: 0.95; to: 0.8; duration: 70; easing.type: Easing.OutQuad }
            NumberAnimation { target: dot; property: "scale"; from: 0.85; to: 1.0; duration: 70; easing.type: Easing.OutBack }
        }
        NumberAnimation {
            target: dot; property: "opacity"; to: 0
            duration: Math.max(120, root.dur1 - 70); easing.type: Easing.OutCubic
        }
    }

    ParallelAnimation {
        id: ring1Anim
        NumberAnimation { target: ring1; property: "scale"; from: 0.4; to: 1.4; duration: root.dur1; easing.type: Easing.OutCubic }
        NumberAnimation { target: ring1; property: "opacity"; from: 0.8; to: 0; duration: root.dur1; easing.type: Easing.OutCubic }
    }
    ParallelAnimation {
        id: ring2Anim
        NumberAnimation { target: ring2; property: "scale"; from: 0.4; to: 1.4; duration: root.dur2; easing.type: Easing.OutCubic }
        NumberAnimation { target: ring2; property: "opacity"; from: 0.7; to: 0; duration: root.dur2; easing.type: Easing.OutCubic }
    }
    ParallelAnimation {
        id: ring3Anim
        NumberAnimation { target: ring3; property: "scale"; from: 0.4; to: 1.4; duration: root.dur3; easing.type: Easing.OutCubic }
        NumberAnimation { target: ring3; property: "opacity"; from: 0.6; to: 0; duration: root.dur3; easing.type: Easing.OutCubic }
    }

    Timer { id: ring2Timer; objectName: "ring2Timer"; interval: 60; onTriggered: ring2Anim.restart() }
    Timer { id: ring3Timer; objectName: "ring3Timer"; interval: 120; onTriggered: ring3Anim.restart() }
}
