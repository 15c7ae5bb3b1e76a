import QtQuick
import QtQuick.Shapes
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
        compare(layer.activePenPath, "")
    }

    function test_clickWithoutMoveCommitsOnePoint() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mouseClick(layer, 30, 30, Qt.LeftButton)
        compare(drawingModel.committed.length, 1)
        compare(drawingModel.committed[0].points.length, 1)
        compare(layer.activePenPath, "")
    }

    function test_previewDuringDrag() {
        const layer = createTemporaryObject(layerComponent, testCase)
        mousePress(layer, 10, 10, Qt.LeftButton)
        compare(layer.activePenPath, "") // not before the first move
        mouseMove(layer, 40, 20, -1, Qt.LeftButton)
        compare(layer.activePenPath, "M 10 10 L 40 20")
        // The preview takes the current brush at every move; the committed stroke keeps its press values.
        settingsManager.brushSize = 9
        mouseMove(layer, 60, 30, -1, Qt.LeftButton)
        compare(findChild(layer, "penPreview").data[0].strokeWidth, 9)
        mouseRelease(layer, 60, 30, Qt.LeftButton)
        compare(drawingModel.committed[0].stroke.width, 4)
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
        compare(layer.activePenPath, "")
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
        verify(layer.activePenPath !== "")
        displayManager.displays = [{ "id": "LEFT", "enabled": false }]
        compare(drawingModel.cancels, 1)
        compare(layer.activePenPath, "")
        verify(!layer.inputArea.enabled)
        compare(drawingModel.committed.length, 0)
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

    function test_filteredPoints_data() {
        const four = [Qt.point(0, 0), Qt.point(3, 0), Qt.point(6, 6), Qt.point(9, 0)]
        return [
            { tag: "level 1 unchanged", points: four, level: 1, expected: [[0, 0], [3, 0], [6, 6], [9, 0]] },
            { tag: "three points unchanged", points: four.slice(0, 3), level: 3, expected: [[0, 0], [3, 0], [6, 6]] },
            { tag: "level 2", points: four, level: 2, expected: [[0, 0], [3, 2], [6, 2], [9, 0]] },
            { tag: "level 3", points: four, level: 3, expected: [[0, 0], [4.5, 1.5], [4.5, 1.5], [9, 0]] },
        ]
    }

    function test_filteredPoints(data) {
        const layer = createTemporaryObject(layerComponent, testCase)
        const result = layer.filteredPoints(data.points, data.level)
        compare(result.length, data.expected.length)
        for (let i = 0; i < result.length; ++i) {
            fuzzyCompare(result[i].x, data.expected[i][0], 1e-9)
            fuzzyCompare(result[i].y, data.expected[i][1], 1e-9)
        }
    }

    function test_svgPaths_data() {
        return [
            { tag: "one point", tool: "pen", points: [[5, 5]], path: "" },
            { tag: "pen straight", tool: "pen", smoothing: 0, points: [[0, 0], [10, 0], [20, 10]], path: "M 0 0 L 10 0 L 20 10" },
            { tag: "pen curved", tool: "pen", smoothing: 1, points: [[0, 0], [10, 0], [20, 10]], path: "M 0 0 Q 10 0 15 5 L 20 10" },
            { tag: "rectangle up and left", tool: "rectangle", points: [[50, 40], [30, 30], [10, 20]],
              path: "M 50 40 L 10 40 L 10 20 L 50 20 Z" },
            { tag: "flat ellipse", tool: "circle", points: [[0, 0], [100, 1.5]], path: "" },
            { tag: "ellipse", tool: "circle", points: [[0, 0], [20, 10]],
              path: "M 0 5 C 0 2.2385 4.477 0 10 0 C 15.523 0 20 2.2385 20 5 C 20 7.7615 15.523 10 10 10 C 4.477 10 0 7.7615 0 5 Z" },
        ]
    }

    function test_svgPaths(data) {
        settingsManager.strokeSmoothing = data.smoothing || 0
        const layer = createTemporaryObject(layerComponent, testCase)
        const points = data.points.map(p => Qt.point(p[0], p[1]))
        const path = layer.buildStrokeSvgPath(points, data.tool)
        if (data.tool === "circle" && data.path !== "") {
            // Compare numbers, not their spelling.
            const got = path.split(" ")
            const want = data.path.split(" ")
            compare(got.length, want.length)
            for (let i = 0; i < got.length; ++i) {
                if (isNaN(Number(want[i])))
                    compare(got[i], want[i])
                else
                    fuzzyCompare(Number(got[i]), Number(want[i]), 1e-6)
            }
        } else {
            compare(path, data.path)
        }
    }

    // The path of a growing stroke, built a point at a time, equals the path built from all points at once.
    function referencePath(layer, points, s) {
        const p = layer.filteredPoints(points, s)
        let text = "M " + p[0].x + " " + p[0].y
        if (s <= 0 || p.length < 3) {
            for (let i = 1; i < p.length; ++i)
                text += " L " + p[i].x + " " + p[i].y
        } else {
            for (let i = 1; i < p.length - 1; ++i)
                text += " Q " + p[i].x + " " + p[i].y + " " + (p[i].x + p[i + 1].x) / 2 + " " + (p[i].y + p[i + 1].y) / 2
            text += " L " + p[p.length - 1].x + " " + p[p.length - 1].y
        }
        return text
    }

    function test_growingStrokePath_data() {
        return [0, 1, 2, 3, 5].map(level => ({ tag: "smoothing " + level, smoothing: level }))
    }

    function test_growingStrokePath(data) {
        settingsManager.strokeSmoothing = data.smoothing
        const layer = createTemporaryObject(layerComponent, testCase)
        const points = []
        for (let i = 0; i < 40; ++i) {
            points.push(Qt.point(i * 7, (i * i * 13) % 50))
            if (points.length < 2)
                continue
            const got = layer.buildStrokeSvgPath(points, "pen")
            const want = referencePath(layer, points, data.smoothing)
            // Same numbers in the same order (averages may differ in the last bit).
            const g = got.split(" ")
            const w = want.split(" ")
            compare(g.length, w.length, "points " + points.length)
            for (let k = 0; k < g.length; ++k) {
                if (isNaN(Number(w[k])))
                    compare(g[k], w[k])
                else
                    fuzzyCompare(Number(g[k]), Number(w[k]), 1e-9)
            }
        }
    }

    // The shaft ends at the base of a head of length max(15, 4 x brush size).
    function test_arrowHeadGeometry_data() {
        return [
            { tag: "brush 3: 15", brush: 3, length: 15 },
            { tag: "brush 8: 32", brush: 8, length: 32 },
        ]
    }

    function test_arrowHeadGeometry(data) {
        settingsManager.brushSize = data.brush
        const layer = createTemporaryObject(layerComponent, testCase)
        const points = [Qt.point(0, 100), Qt.point(200, 100)]
        const shaft = layer.buildStrokeSvgPath(points, "arrow").split(" ")
        fuzzyCompare(Number(shaft[4]), 200 - data.length * Math.cos(Math.PI / 6), 1e-6)
        fuzzyCompare(Number(shaft[5]), 100, 1e-6)
        const head = layer.buildArrowHeadPath(points).split(" ")
        // The first corner is cut back by a quarter of the length from the lower wing towards the upper one.
        const wingY = 100 + data.length * Math.sin(Math.PI / 6)
        fuzzyCompare(Number(head[1]), 200 - data.length * Math.cos(Math.PI / 6), 1e-6)
        fuzzyCompare(Number(head[2]), wingY - 0.25 * data.length, 1e-6)
        compare(head[head.length - 1], "Z")
    }

    function test_arrowPreview() {
        appController.currentTool = "arrow"
        const layer = createTemporaryObject(layerComponent, testCase)
        mousePress(layer, 10, 100, Qt.LeftButton)
        mouseMove(layer, 200, 100, -1, Qt.LeftButton)
        verify(layer.activeArrowHeadPath !== "")
        mouseRelease(layer, 200, 100, Qt.LeftButton)
        compare(layer.activeArrowHeadPath, "")
    }

    function test_highlighterPreview_data() {
        return [
            { tag: "brush 2", brush: 2, width: 14 },
            { tag: "brush 4", brush: 4, width: 20 },
        ]
    }

    function test_highlighterPreview(data) {
        appController.currentTool = "highlighter"
        settingsManager.brushSize = data.brush
        const layer = createTemporaryObject(layerComponent, testCase)
        mousePress(layer, 10, 100, Qt.LeftButton)
        mouseMove(layer, 100, 100, -1, Qt.LeftButton)
        compare(layer.activeHighlighterPath, "M 10 100 L 100 100")
        compare(layer.activePenPath, "")
        const shapePath = findChild(layer, "highlighterPreview").data[0]
        compare(shapePath.strokeWidth, data.width)
        fuzzyCompare(shapePath.strokeColor.a, 0.38, 0.01)
        mouseRelease(layer, 100, 100, Qt.LeftButton)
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
