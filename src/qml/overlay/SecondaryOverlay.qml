import QtQuick
import QtQuick.Window
import QuorvelApp

// The overlay window of a display other than the control display. The window manager sets displayId once,
// at creation. It carries the annotation layers, the drop highlight and, while the toolbar is moved here, an
// inert preview of the toolbar.
Window {
    id: root
    objectName: "secondaryOverlay"

    property string displayId: ""

    readonly property bool dragPreviewOnly: (appController.toolbarDragging || appController.toolbarMoving)
                                            && appController.toolbarDragTargetDisplayId === displayId
                                            && !displayManager.isDisplayEnabled(displayId)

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

    function shouldShow() {
        if (!appController.overlayEnabled)
            return false
        if ((appController.toolbarDragging || appController.toolbarMoving)
                && appController.toolbarDragTargetDisplayId === displayId)
            return true
        const displays = displayManager.displays || []
        for (let i = 0; i < displays.length; ++i) {
            if (displays[i].id === displayId)
                return displays[i].enabled
        }
        return true
    }

    visible: compositorRunning && shouldShow()

    SpotlightOverlay {
        objectName: "spotlightLayer"
        anchors.fill: parent
        visible: appController.currentTool === "spotlight" && !root.dragPreviewOnly
        darkenWindowBackground: true
    }

    CommittedDrawingLayer {
        objectName: "committedLayer"
        anchors.fill: parent
        visible: !root.dragPreviewOnly
    }

    DrawingInputLayer {
        objectName: "inputLayer"
        anchors.fill: parent
        visible: appController.currentTool !== "spotlight" && !root.dragPreviewOnly
    }

    ControlDisplayDropHighlight {
        objectName: "dropHighlight"
        displayId: root.displayId
    }

    // Where the toolbar will land when the move ends here: an inert copy showing the live toolbar's state, at
    // the place the heads-up window gives the toolbar on its control display. Built when a move begins (or the
    // window is made during one), before the pointer can reach this display, and kept for later moves.
    Loader {
        id: toolbarPreviewLoader
        z: 90
        active: false
        sourceComponent: Component {
            FloatingToolbar {
                id: toolbarPreview
                objectName: "toolbarPreview"
                enabled: false
                opacity: 0.88
                visible: appController.toolbarMoving && appController.toolbarDragTargetDisplayId === root.displayId
                         && appController.toolbarDragTargetEnabled
                x: Math.round((root.width - width) / 2)
                y: AppTheme.px(14)
            }
        }
        Component.onCompleted: if (appController.toolbarMoving) active = true
    }

    Connections {
        target: appController
        function onToolbarMovingChanged() {
            if (appController.toolbarMoving)
                toolbarPreviewLoader.active = true
        }
    }
}
