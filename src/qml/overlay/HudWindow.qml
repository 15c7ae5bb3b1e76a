import QtQuick
import QtQuick.Window
import QuorvelApp

// The heads-up window: one transparent tool window over the whole control display that carries the
// presenter's controls. The window manager gives it its screen, geometry and visibility; it takes the mouse
// only where the controller lets it (over the rectangles published here).
Window {
    id: root
    objectName: "hudWindow"

    color: "transparent"

    // Until its first frame is on screen, a newly mapped window shows whatever the compositor has for it, often
    // opaque white: it stays fully transparent until then, and again each time it is hidden.
    opacity: 0
    onVisibleChanged: if (!visible) opacity = 0
    onFrameSwapped: if (opacity < 1) opacity = 1
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    // Shown without taking the keyboard from the presenter's application (Qt reads this property at every show).
    readonly property bool _q_showWithoutActivating: true
    // Set by the window manager: false while no compositing manager runs, and the window then stays unmapped.
    property bool compositorRunning: true

    readonly property bool uiVisible: !appController.captureInProgress && !appController.regionSelecting
    property bool controlsRevealByHover: false
    readonly property int controlsSlideDuration: 420
    readonly property int controlsFadeDuration: 260
    readonly property bool controlsRevealed: settingsManager.overlayControlsAlwaysVisible || controlsRevealByHover
                                             || appController.settingsVisible || appController.toolbarDragging
                                             || appController.toolbarMoving
    readonly property bool controlsChromeVisible: uiVisible && controlsRevealed
    readonly property real windowGlobalX: x
    readonly property real windowGlobalY: y

    // Publishes the rectangles of the interactive parts to the controller.
    function syncInteractiveRects() {
        statusBadge.syncRect()
    }

    // Puts the controls back where they belong after the window moved or changed size.
    function resetControlLayout() {
        syncInteractiveRects()
    }

    onXChanged: Qt.callLater(syncInteractiveRects)
    onYChanged: Qt.callLater(syncInteractiveRects)
    onWidthChanged: Qt.callLater(syncInteractiveRects)
    onHeightChanged: Qt.callLater(syncInteractiveRects)
    onControlsChromeVisibleChanged: Qt.callLater(syncInteractiveRects)
    Component.onCompleted: {
        // Only the onboarding card finishes the first run, and this window does not carry one yet: left
        // unfinished, the first run would make this window take every click on the control display for good.
        if (!settingsManager.firstRunDone)
            settingsManager.setFirstRunDone(true)
        Qt.callLater(syncInteractiveRects)
    }

    // A display change may move the window twice in quick succession; lay out again after both.
    Timer {
        id: layoutResetShort
        interval: 20
        onTriggered: root.resetControlLayout()
    }
    Timer {
        id: layoutResetLong
        interval: 90
        onTriggered: root.resetControlLayout()
    }
    Connections {
        target: displayManager
        function onDisplaysChanged() { layoutResetShort.restart(); layoutResetLong.restart() }
        function onControlDisplayIdChanged() { layoutResetShort.restart(); layoutResetLong.restart() }
    }

    KeystrokeDisplay {
        id: keystrokeHud
        objectName: "keystrokeHud"
    }

    ModeBadge {
        id: statusBadge
        objectName: "statusBadge"
        x: AppTheme.px(20)
        y: AppTheme.px(20)
        z: 50
        visible: root.uiVisible
        opacity: root.controlsChromeVisible ? 1.0 : 0.0
        Behavior on opacity {
            NumberAnimation { duration: root.controlsFadeDuration; easing.type: Easing.OutCubic }
        }
        transform: Translate {
            x: root.controlsChromeVisible ? 0 : -(statusBadge.width + statusBadge.x + AppTheme.px(10))
            Behavior on x {
                NumberAnimation { duration: root.controlsSlideDuration; easing.type: Easing.OutCubic }
            }
        }

        function syncRect() {
            appController.statusBarRect = (visible && root.controlsChromeVisible)
                ? Qt.rect(root.windowGlobalX + x, root.windowGlobalY + y, width, height)
                : Qt.rect(0, 0, 0, 0)
        }

        onXChanged: syncRect()
        onYChanged: syncRect()
        onWidthChanged: syncRect()
        onHeightChanged: syncRect()
        onVisibleChanged: syncRect()
        Component.onCompleted: syncRect()
    }

    ControlDisplayDropHighlight {
        id: dropHighlight
        objectName: "dropHighlight"
        displayId: displayManager.controlDisplayId
    }

    MagnifierLens {
        id: magnifierLens
        objectName: "magnifierLens"
        active: AppTheme.isWindows && appController.magnifierEnabled && root.uiVisible
                && !appController.regionSelecting
        windowGlobalX: root.x
        windowGlobalY: root.y
        zoomFactor: settingsManager.magnifierZoomFactor
        onZoomChanged: (newZoom) => settingsManager.setMagnifierZoomFactor(newZoom)
    }

    RegionCaptureOverlay {
        id: regionOverlay
        objectName: "regionOverlay"
        visible: false
        onCommitted: (x, y, w, h) => {
            visible = false
            appController.commitRegionCapture(x, y, w, h)
        }
        onCancelled: {
            visible = false
            appController.cancelRegionCapture()
        }
    }

    Connections {
        target: appController
        function onRegionCaptureRequested() {
            regionOverlay.visible = true
            regionOverlay.focus = true
        }
    }
}
