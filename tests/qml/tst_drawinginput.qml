import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "DrawingInputLayer"
    when: windowShown
    visible: true
    width: 600
    height: 400

    property QtObject appController: QtObject {
        property string currentTool: "pen"
        property string currentPenColor: "#FF3B30"
        property int overlayToggles: 0
        property int settingsShown: 0
        function setTool(tool) { currentTool = tool }
        function toggleOverlay() { overlayToggles++ }
        function showSettings() { settingsShown++ }
    }
    property QtObject settingsManager: QtObject {
        property int brushSize: 4
        property int strokeSmoothing: 0
        property bool clickRippleEnabled: true
        property bool undoRedoEnabled: true
        property int rippleSize: 48
        property int rippleDuration: 550
        property string leftClickColor: "#F4A65A"
        property string rightClickColor: "#5DA8F0"
        property string middleClickColor: "#5EC27A"
        property int hotkeysRevision: 0
        property var hotkeys: ({ "undo": "Ctrl+Z", "redo": "Ctrl+Shift+Z", "clear": "Ctrl+Shift+K",
                                 "exitToCursor": "Esc", "toggleOverlay": "F5", "openSettings": "Win+F6" })
        function hotkeyForAction(action) { return hotkeys[action] || "" }
    }
    property QtObject displayManager: QtObject {
        property var displays: [{ "id": "LEFT", "enabled": true }]
        function displayIdForScreen(name) { return "LEFT" }
    }
    // Records what the layer asks of the stroke model; keeps the model's rule that only a drawing stroke commits.
    property QtObject drawingModel: QtObject {
        property bool drawing: false
        property var begun: null
        property var points: []
        property var committed: []
        property int cancels: 0
        property int undos: 0
        property int clears: 0
        property bool canUndo: committed.length > 0
        property bool canRedo: false
        function beginStroke(point, tool, width, color, displayId, smoothing) {
            begun = { tool: tool, width: width, color: color, displayId: displayId, smoothing: smoothing }
            points = [point]
            drawing = true
        }
        function appendPoint(point) { if (drawing) points.push(point) }
        function endStroke() {
            if (!drawing)
                return
            committed = committed.concat([{ stroke: begun, points: points }])
            drawing = false
        }
        function cancelStroke() { if (drawing) { cancels++; drawing = false } }
        function undoLastStroke() { undos++ }
        function redoLastStroke() {}
        function clear() { clears++ }
    }

    Component {
        id: layerComponent
        DrawingInputLayer { width: 600; height: 400 }
    }

    function init() {
        appController.currentTool = "pen"
        settingsManager.brushSize = 4
        settingsManager.strokeSmoothing = 0
        settingsManager.clickRippleEnabled = true
        displayManager.displays = [{ "id": "LEFT", "enabled": true }]
        drawingModel.drawing = false
        drawingModel.committed = []
        drawingModel.cancels = 0
        drawingModel.undos = 0
        drawingModel.clears = 0
        appController.overlayToggles = 0
    }

    function drag(layer, points, button) {
        button = button || Qt.LeftButton
        mousePress(layer, points[0][0], points[0][1], button)
        for (let i = 1; i < points.length; ++i)
            mouseMove(layer, points[i][0], points[i][1], -1, button)
        mouseRelease(layer, points[points.length - 1][0], points[points.length - 1][1], button)
    }

    // Every drawing tool starts the stroke with its press values and commits it on release.
    function test_toolsCommitStrokes_data() {
        return ["pen", "arrow", "rectangle", "circle", "highlighter"].map(t => ({ tag: t, tool: t }))
    }

    function test_toolsCommitStrokes(data) {
        appController.currentTool = data.tool
        settingsManager.strokeSmoothing = 2
        const layer = createTemporaryObject(layerComponent, testCase)
        drag(layer, [[10, 10], [50, 40], [120, 90]])
        compare(drawingModel.committed.length, 1)
        const c = drawingModel.committed[0]
        compare(c.stroke.tool, data.tool)
        compare(c.stroke.width, 4)
        compare(c.stroke.color, "#FF3B30")
        compare(c.stroke.displayId, "LEFT")
        compare(c.stroke.smoothing, 2)
        compare(c.points.length, 3)
        compare(layer.activePoints.length, 0)
        verify(!layer.preview.active)
    }

    function test_clickWithoutMoveCommitsOnePoint() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mouseClick(layer, 30, 30, Qt.LeftButton)
        compare(drawingModel.committed.length, 1)
        compare(drawingModel.committed[0].points.length, 1)
        verify(!layer.preview.active)
    }

    function test_previewDuringDrag() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mousePress(layer, 10, 10, Qt.LeftButton)
        verify(layer.preview.active)
        compare(layer.preview.pointCount, 1) // nothing to paint before the first move
        mouseMove(layer, 40, 20, -1, Qt.LeftButton)
        mouseMove(layer, 60, 30, -1, Qt.LeftButton)
        compare(layer.preview.pointCount, 3)
        mouseRelease(layer, 60, 30, Qt.LeftButton)
        verify(!layer.preview.active)
        compare(drawingModel.committed[0].points.length, 3)
    }

    function test_rightPressDuringStrokeCommitsAndOpensMenu() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mousePress(layer, 10, 10, Qt.LeftButton)
        mouseMove(layer, 50, 50, -1, Qt.LeftButton)
        mousePress(layer, 80, 60, Qt.RightButton)
        compare(drawingModel.committed.length, 1)
        verify(layer.canvasCtxMenu.visible)
        compare(layer.canvasCtxMenu.atX, 80)
        compare(layer.canvasCtxMenu.atY, 60)
        compare(layer.ripple.label, "R")
        compare(layer.ripple.ringColor.toString(), "#5da8f0")
        mouseRelease(layer, 80, 60, Qt.RightButton)
        mouseRelease(layer, 80, 60, Qt.LeftButton)
        compare(drawingModel.committed.length, 1)
        verify(!layer.preview.active)
    }

    function test_middlePressOnlyRipples() {
        const layer = createTemporaryObject(layerComponent, testCase)
        drag(layer, [[100, 100], [150, 150], [200, 200]], Qt.MiddleButton)
        compare(drawingModel.committed.length, 0)
        verify(!drawingModel.drawing)
        compare(layer.ripple.label, "M")
        compare(layer.ripple.ringColor.toString(), "#5ec27a")
        verify(!layer.canvasCtxMenu.visible)
    }

    function test_ripplesOff() {
        settingsManager.clickRippleEnabled = false
        const layer = createTemporaryObject(layerComponent, testCase)
        mouseClick(layer, 30, 30, Qt.LeftButton)
        verify(!layer.ripple.ring1Animation.running)
        compare(drawingModel.committed.length, 1)
    }

    function test_leftRippleLabel() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mouseClick(layer, 30, 30, Qt.LeftButton)
        compare(layer.ripple.label, "L")
        compare(layer.ripple.ringColor.toString(), "#f4a65a")
    }

    function test_disablingTheDisplayCancelsTheStroke() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mousePress(layer, 10, 10, Qt.LeftButton)
        mouseMove(layer, 50, 50, -1, Qt.LeftButton)
        verify(layer.preview.active)
        displayManager.displays = [{ "id": "LEFT", "enabled": false }]
        compare(drawingModel.cancels, 1)
        verify(!layer.preview.active)
        verify(!layer.inputArea.enabled)
        compare(drawingModel.committed.length, 0)
    }

    // Input that goes away mid-stroke (the spotlight hotkey with the button held, the overlay hidden) commits the
    // stroke: undo can take it back, the late release changes nothing and the next stroke is a stroke of its own.
    function test_strokeInProgressCommittedWhenInputGoes_data() {
        return [
            { tag: "spotlight tool", leave: (layer) => { appController.currentTool = "spotlight" },
              back: (layer) => { appController.currentTool = "pen" } },
            { tag: "layer hidden", leave: (layer) => { layer.visible = false },
              back: (layer) => { layer.visible = true } },
        ]
    }

    function test_strokeInProgressCommittedWhenInputGoes(data) {
        const layer = createTemporaryObject(layerComponent, testCase)
        mousePress(layer, 10, 10, Qt.LeftButton)
        mouseMove(layer, 50, 40, -1, Qt.LeftButton)
        mouseMove(layer, 90, 60, -1, Qt.LeftButton)
        data.leave(layer)
        compare(drawingModel.committed.length, 1)
        compare(drawingModel.committed[0].points.length, 3)
        verify(!drawingModel.drawing)
        compare(drawingModel.cancels, 0)
        compare(layer.activePoints.length, 0)
        verify(!layer.preview.active)
        mouseRelease(layer, 90, 60, Qt.LeftButton)
        compare(drawingModel.committed.length, 1)
        data.back(layer)
        drag(layer, [[200, 200], [240, 220]])
        compare(drawingModel.committed.length, 2)
        compare(drawingModel.committed[1].points.length, 2)
    }

    function test_inputOffWithSpotlight() {
        appController.currentTool = "spotlight"
        const layer = createTemporaryObject(layerComponent, testCase)
        verify(!layer.inputArea.enabled)
    }

    function test_unknownScreenDrawsForEveryDisplay() {
        const layer = createTemporaryObject(layerComponent, testCase)
        verify(layer.displayEnabled)
        displayManager.displays = []
        verify(layer.displayEnabled)
    }

    function test_menuRows() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mouseClick(layer, 100, 100, Qt.RightButton)
        const menu = layer.canvasCtxMenu
        verify(menu.visible)
        const undo = findChild(menu, "undoRow")
        verify(undo.disabled)
        mouseClick(undo)
        compare(drawingModel.undos, 0)
        verify(menu.visible)
        compare(findChild(menu, "redoRow").shortcut, "Ctrl+Shift+Z")
        compare(findChild(menu, "settingsRow").shortcut, AppTheme.isLinux ? "Super+F6" : "Win+F6")
        mouseClick(findChild(menu, "clearRow"))
        compare(drawingModel.clears, 1)
        verify(!menu.visible)
        mouseClick(layer, 100, 100, Qt.RightButton)
        mouseClick(findChild(menu, "pauseRow"))
        compare(appController.overlayToggles, 1)
        mouseClick(layer, 100, 100, Qt.RightButton)
        mouseClick(findChild(menu, "cursorRow"))
        compare(appController.currentTool, "cursor")
    }

    function test_leftPressOutsideOpenMenuStartsNothing() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mouseClick(layer, 100, 100, Qt.RightButton)
        verify(layer.canvasCtxMenu.visible)
        mouseClick(layer, 500, 350, Qt.LeftButton)
        verify(!layer.canvasCtxMenu.visible)
        compare(drawingModel.committed.length, 0)
        verify(!drawingModel.drawing)
    }
}
