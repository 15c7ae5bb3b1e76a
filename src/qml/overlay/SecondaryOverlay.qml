import QtQuick
import QtQuick.Window
import QuorvelApp

// The overlay window of a display other than the control display. The window manager sets displayId once,
// at creation. Its annotation layers, drop highlight and toolbar preview go inside.
Window {
    id: root
    objectName: "secondaryOverlay"

    property string displayId: ""

    readonly property bool dragPreviewOnly: (appController.toolbarDragging || appController.toolbarMoving)
                                            && appController.toolbarDragTargetDisplayId === displayId
                                            && !displayManager.isDisplayEnabled(displayId)

    color: "transparent"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool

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

    visible: shouldShow()

    SpotlightOverlay {
        objectName: "spotlightLayer"
        anchors.fill: parent
        visible: appController.currentTool === "spotlight" && !root.dragPreviewOnly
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
}
