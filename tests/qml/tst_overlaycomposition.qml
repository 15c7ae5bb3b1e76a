import QtQuick
import QtTest
import QuorvelApp

// Which annotation layers each display shows: the control display's OverlayRoot and a secondary window.
TestCase {
    id: testCase
    name: "OverlayComposition"
    when: windowShown
    visible: true
    width: 400
    height: 300

    property QtObject appController: QtObject {
        property bool overlayEnabled: true
        property string currentTool: "pen"
        property string currentPenColor: "#FF0000"
        property bool captureInProgress: false
        property bool regionSelecting: false
        property bool toolbarDragging: false
        property bool toolbarMoving: false
        property string toolbarDragTargetDisplayId: ""
        property bool toolbarDragTargetEnabled: true
        property string activeDisplayId: "LEFT"
        function cursorPos() { return Qt.point(0, 0) }
        signal mousePositionChanged()
        signal mouseClicked(point pos, int buttons)
    }
    property QtObject displayManager: QtObject {
        property string controlDisplayId: "LEFT"
        property var displays: [{ "id": "LEFT", "enabled": true }, { "id": "RIGHT", "enabled": true },
                                { "id": "OFF", "enabled": false }]
        function displayIdForScreen(name) { return "LEFT" }
        function isDisplayEnabled(id) {
            for (const d of displays) {
                if (d.id === id)
                    return d.enabled
            }
            return false
        }
    }

    Component {
        id: rootComponent
        OverlayRoot { width: 400; height: 300 }
    }
    Component {
        id: secondaryComponent
        SecondaryOverlay { width: 200; height: 100 }
    }

    function init() {
        appController.overlayEnabled = true
        appController.currentTool = "pen"
        appController.captureInProgress = false
        appController.regionSelecting = false
        appController.toolbarDragging = false
        appController.toolbarMoving = false
        appController.toolbarDragTargetDisplayId = ""
        settingsManager.setCaptureIncludeAnnotations(false)
    }

    function layers(host) {
        return [findChild(host, "spotlightLayer").visible, findChild(host, "committedLayer").visible,
                findChild(host, "inputLayer").visible]
    }

    // [spotlight, committed strokes, input] on the control display.
    function test_controlDisplay_data() {
        return [
            { tag: "pen", overlay: true, tool: "pen", layers: [false, true, true] },
            { tag: "spotlight", overlay: true, tool: "spotlight", layers: [true, true, false] },
            { tag: "cursor: input layer shown, clicks pass", overlay: true, tool: "cursor", layers: [false, true, true] },
            { tag: "paused", overlay: false, tool: "pen", layers: [false, true, false] },
            { tag: "paused spotlight", overlay: false, tool: "spotlight", layers: [false, true, false] },
            { tag: "capture without annotations", overlay: true, tool: "pen", capture: true, layers: [false, false, false] },
            { tag: "capture keeps the spotlight", overlay: true, tool: "spotlight", capture: true, layers: [true, false, false] },
            { tag: "region selection", overlay: true, tool: "pen", region: true, layers: [false, false, false] },
            { tag: "capture with annotations", overlay: true, tool: "pen", capture: true, include: true,
              layers: [false, true, true] },
        ]
    }

    function test_controlDisplay(data) {
        appController.overlayEnabled = data.overlay
        appController.currentTool = data.tool
        appController.captureInProgress = !!data.capture
        appController.regionSelecting = !!data.region
        settingsManager.setCaptureIncludeAnnotations(!!data.include)
        const root = createTemporaryObject(rootComponent, testCase)
        compare(layers(root), data.layers)
        compare(root.uiVisible, !data.capture && !data.region)
    }

    // Window shown, then [spotlight, committed strokes, input] of a secondary display.
    function test_secondaryDisplay_data() {
        return [
            { tag: "enabled, pen", id: "RIGHT", shown: true, layers: [false, true, true] },
            { tag: "enabled, spotlight", id: "RIGHT", tool: "spotlight", shown: true, layers: [true, true, false] },
            { tag: "paused", id: "RIGHT", overlay: false, shown: false },
            { tag: "disabled display", id: "OFF", shown: false },
            { tag: "unknown display", id: "NEW", shown: true, layers: [false, true, true] },
            { tag: "drag onto a disabled display: highlight only", id: "OFF", drag: true, shown: true,
              layers: [false, false, false] },
            { tag: "move onto an enabled display", id: "RIGHT", move: true, shown: true, layers: [false, true, true] },
            { tag: "paused during a drag onto it", id: "OFF", drag: true, overlay: false, shown: false },
        ]
    }

    function test_secondaryDisplay(data) {
        appController.overlayEnabled = data.overlay !== false
        appController.currentTool = data.tool || "pen"
        appController.toolbarDragTargetDisplayId = (data.drag || data.move) ? data.id : ""
        appController.toolbarDragging = !!data.drag
        appController.toolbarMoving = !!data.move
        const window = createTemporaryObject(secondaryComponent, testCase, { displayId: data.id })
        compare(window.visible, data.shown)
        if (!data.shown)
            return
        const content = window.contentItem
        compare(layers(content), data.layers)
        compare(findChild(content, "dropHighlight").visible, !!(data.drag || data.move))
        window.visible = false
    }

    // The inert toolbar copy shows only while the toolbar is moved (not dragged) onto this enabled display.
    function test_toolbarPreview_data() {
        return [
            { tag: "moved here", target: "RIGHT", move: true, enabled: true, shown: true },
            { tag: "moved here at interface scale 1.5", target: "RIGHT", move: true, enabled: true, shown: true,
              scale: 1.5, top: 21 },
            { tag: "dragged here", target: "RIGHT", drag: true, enabled: true, shown: false },
            { tag: "moved onto another display", target: "LEFT", move: true, enabled: true, shown: false },
            { tag: "moved here, display disabled", target: "RIGHT", move: true, enabled: false, shown: false },
            { tag: "at rest", target: "", enabled: true, shown: false },
        ]
    }

    function test_toolbarPreview(data) {
        const scaleBefore = settingsManager.uiScale
        if (data.scale)
            settingsManager.setUiScale(data.scale)
        appController.toolbarDragTargetDisplayId = data.target
        appController.toolbarDragTargetEnabled = data.enabled
        appController.toolbarDragging = !!data.drag
        appController.toolbarMoving = !!data.move
        const window = createTemporaryObject(secondaryComponent, testCase, { displayId: "RIGHT", width: 301 })
        const preview = findChild(window.contentItem, "toolbarPreview")
        // Built only once a move has begun; a window at rest or under a drag has none.
        compare(preview !== null, !!data.move)
        if (preview) {
            compare(preview.visible, data.shown)
            // Inert, faded, and where the real toolbar lands: centred (halves rounded up) and px(14) from the top.
            compare(preview.enabled, false)
            compare(preview.opacity, 0.88)
            compare(preview.x, Math.round((301 - preview.width) / 2))
            compare(preview.y, data.top !== undefined ? data.top : AppTheme.px(14))
        }
        window.visible = false
        appController.toolbarDragTargetEnabled = true
        settingsManager.setUiScale(scaleBefore)
    }

    // A window made at rest builds the preview when a move begins, in time to show it, and keeps it afterwards.
    function test_toolbarPreviewBuiltWhenAMoveBegins() {
        appController.toolbarDragging = false
        appController.toolbarMoving = false
        appController.toolbarDragTargetDisplayId = ""
        const window = createTemporaryObject(secondaryComponent, testCase, { displayId: "RIGHT", width: 301 })
        compare(findChild(window.contentItem, "toolbarPreview"), null)
        appController.toolbarDragTargetDisplayId = "RIGHT"
        appController.toolbarMoving = true
        const preview = findChild(window.contentItem, "toolbarPreview")
        verify(preview)
        compare(preview.visible, true)
        appController.toolbarMoving = false
        appController.toolbarDragTargetDisplayId = ""
        compare(findChild(window.contentItem, "toolbarPreview"), preview)
        compare(preview.visible, false)
        window.visible = false
    }
}
