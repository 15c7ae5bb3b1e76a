import QtQuick
import QtQuick.Window
import QuorvelApp

// The spotlight layer of one overlay window: the mask follows the cursor that the controller reports, and
// clicks reported by the controller's poll show a ripple when they land on this display.
Item {
    id: root

    readonly property string myDisplayId: displayManager.displayIdForScreen(Screen.name)
    readonly property bool isActiveDisplay: !settingsManager.spotlightActiveDisplayOnly
                                            || appController.activeDisplayId === myDisplayId
    // The window's own position, not the screen origin: a window manager may place the window slightly off it.
    readonly property real screenVirtualX: Window.window ? Window.window.x : Screen.virtualX
    readonly property real screenVirtualY: Window.window ? Window.window.y : Screen.virtualY
    readonly property real screenW: Screen.width
    readonly property real screenH: Screen.height

    property real rawX: 0
    property real rawY: 0
    property real smoothX: rawX
    property real smoothY: rawY
    property bool hasCursorSample: false

    // Frames are sampled only while the cursor moves: a still cursor renders nothing, so an idle spotlight costs
    // no frames. Any reported move starts sampling again; a few unchanged frames stop it.
    property bool tracking: true
    property int stillFrames: 0
    readonly property int stillFramesBeforeRest: 12

    // "Hide while typing": the dimming steps aside from a typing key until the pointer moves again, and follows
    // nothing meanwhile.
    readonly property bool dimmingHidden: appController.spotlightHiddenForTyping === true

    readonly property alias renderer: spotlight
    // The window's background may carry the mask's plain dark part (only where this layer is drawn first).
    property alias darkenWindowBackground: spotlight.darkenWindowBackground
    readonly property alias ripple: ripple

    function wake() {
        stillFrames = 0
        tracking = true
    }

    // A hidden layer follows nothing, so moving the pointer costs no frame in a window that shows no mask. When it
    // is shown again the circle starts on the cursor, where continuous following would have left it.
    onVisibleChanged: {
        if (!visible)
            return
        wake()
        if (isActiveDisplay) {
            hasCursorSample = false
            updateSpotlightPos(0.016)
        }
    }
    onIsActiveDisplayChanged: if (isActiveDisplay) wake()
    onDimmingHiddenChanged: {
        if (dimmingHidden || !visible)
            return
        wake()
        if (isActiveDisplay) {
            hasCursorSample = false
            updateSpotlightPos(0.016)
        }
    }

    function updateSpotlightPos(frameTimeSecs) {
        const cursor = appController.cursorPos()
        const nextX = cursor.x - screenVirtualX
        const nextY = cursor.y - screenVirtualY
        rawX = nextX
        rawY = nextY
        const smoothing = settingsManager.spotlightSmoothTracking
        const seconds = settingsManager.spotlightSmoothingSeconds
        if (!hasCursorSample || !smoothing || seconds <= 0) {
            smoothX = nextX
            smoothY = nextY
            hasCursorSample = true
        } else {
            const dx = nextX - smoothX
            const dy = nextY - smoothY
            const distance = Math.sqrt(dx * dx + dy * dy)
            const snapDistance = Math.max(2.5, settingsManager.spotlightRadius * 0.018)
            if (distance > snapDistance) {
                smoothX = nextX
                smoothY = nextY
            } else {
                const s = Math.max(0.001, seconds)
                const a = Math.max(0.72, Math.min(1.0, 1 - Math.exp(-frameTimeSecs / s)))
                smoothX = smoothX + a * dx
                smoothY = smoothY + a * dy
            }
        }
        const centerX = smoothing ? smoothX : nextX
        const centerY = smoothing ? smoothY : nextY
        const moved = centerX !== spotlight.centerX || centerY !== spotlight.centerY
        spotlight.centerX = centerX
        spotlight.centerY = centerY
        if (moved) {
            stillFrames = 0
            tracking = true
        } else if (++stillFrames >= stillFramesBeforeRest) {
            tracking = false
        }
    }

    // Per-frame sampling keeps the circle close behind the cursor; it runs only while the mask can be seen.
    FrameAnimation {
        id: frameDriver
        objectName: "frameDriver"
        running: root.isActiveDisplay && root.visible && root.tracking && !root.dimmingHidden
        onTriggered: root.updateSpotlightPos(frameTime)
    }

    Connections {
        target: appController
        function onMousePositionChanged() {
            if (!root.visible || !root.isActiveDisplay || root.dimmingHidden)
                return
            root.wake()
            root.updateSpotlightPos(0.016)
        }
    }

    SpotlightRenderer {
        id: spotlight
        objectName: "spotlight"
        anchors.fill: parent
        visible: !root.dimmingHidden
        active: root.isActiveDisplay && appController.currentTool === "spotlight"
        radius: settingsManager.spotlightRadius
        edgeBlur: settingsManager.edgeBlur
        darkness: settingsManager.darknessOpacity
    }

    ClickRipple {
        id: ripple
        objectName: "ripple"
    }

    Connections {
        target: appController
        function onMouseClicked(pos, buttons) {
            if (!root.visible || !settingsManager.clickRippleEnabled)
                return
            const localX = pos.x - root.screenVirtualX
            const localY = pos.y - root.screenVirtualY
            if (localX < 0 || localX > root.screenW || localY < 0 || localY > root.screenH)
                return
            let colour = settingsManager.leftClickColor
            if (buttons & 2)
                colour = settingsManager.rightClickColor
            else if (buttons & 4)
                colour = settingsManager.middleClickColor
            ripple.trigger(localX, localY, colour, "")
        }
    }
}
