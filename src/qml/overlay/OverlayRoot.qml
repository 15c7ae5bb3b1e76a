import QtQuick
import QuorvelApp

// The annotation layers of the control display: spotlight, committed strokes and drawing input.
Item {
    id: root

    // False while a screenshot is prepared or taken and while a region is selected.
    readonly property bool uiVisible: !appController.captureInProgress && !appController.regionSelecting
    readonly property bool annotationsShown: settingsManager.captureIncludeAnnotations || uiVisible
    // Set by a window this item fills: the spotlight then darkens through the window's background.
    property alias spotlightDarkensWindow: spotlightLayer.darkenWindowBackground

    SpotlightOverlay {
        id: spotlightLayer
        objectName: "spotlightLayer"
        anchors.fill: parent
        visible: appController.overlayEnabled && appController.currentTool === "spotlight"
    }

    CommittedDrawingLayer {
        id: committedLayer
        objectName: "committedLayer"
        anchors.fill: parent
        visible: root.annotationsShown
    }

    DrawingInputLayer {
        id: inputLayer
        objectName: "inputLayer"
        anchors.fill: parent
        visible: appController.overlayEnabled && appController.currentTool !== "spotlight" && root.annotationsShown
    }
}
