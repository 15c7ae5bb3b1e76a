import QtQuick
import QtQuick.Window
import QuorvelApp

// The committed strokes of the display this layer's window stands on (or of every display, when mirrored).
Item {
    id: root

    readonly property string displayId: displayManager.displayIdForScreen(Screen.name)
    readonly property var drawingModelRef: drawingModel
    readonly property alias renderer: renderer

    DrawingRendererItem {
        id: renderer
        objectName: "renderer"
        anchors.fill: parent
        drawingModel: root.drawingModelRef
        displayId: root.displayId
        mirrorAnnotations: settingsManager.mirrorAnnotationsAcrossDisplays
        defaultColor: appController.currentPenColor
        defaultWidth: settingsManager.brushSize
        defaultSmoothing: settingsManager.strokeSmoothing
    }
}
