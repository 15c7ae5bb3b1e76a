import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "ControlDisplayDropHighlight"
    when: windowShown
    visible: true
    width: 800
    height: 500

    property QtObject appController: QtObject {
        property bool toolbarDragging: false
        property bool toolbarMoving: false
        property string toolbarDragTargetDisplayId: ""
        property bool toolbarDragTargetEnabled: true
    }
    property QtObject displayManager: QtObject {
        property string controlDisplayId: "LEFT"
    }

    Component {
        id: hostComponent
        Item {
            width: 800
            height: 500
            property alias highlight: highlight
            ControlDisplayDropHighlight { id: highlight; displayId: "RIGHT" }
        }
    }

    function init() {
        appController.toolbarDragging = false
        appController.toolbarMoving = false
        appController.toolbarDragTargetDisplayId = ""
        appController.toolbarDragTargetEnabled = true
    }

    function test_states_data() {
        return [
            { tag: "no drag", dragging: false, moving: false, target: "RIGHT", enabled: true, own: "RIGHT", visible: false },
            { tag: "drag over another display", dragging: true, moving: false, target: "LEFT", enabled: true, own: "RIGHT", visible: false },
            { tag: "move over an enabled display", dragging: false, moving: true, target: "RIGHT", enabled: true, own: "RIGHT",
              visible: true, text: "Move controls here", warm: true },
            { tag: "drag over a disabled display", dragging: true, moving: false, target: "RIGHT", enabled: false, own: "RIGHT",
              visible: true, text: "Enable display first", warm: false },
            { tag: "drag over the control display", dragging: true, moving: false, target: "LEFT", enabled: true, own: "LEFT",
              visible: true, text: "Current control display", warm: true },
        ]
    }

    function test_states(data) {
        const host = createTemporaryObject(hostComponent, testCase)
        const h = host.highlight
        h.displayId = data.own
        appController.toolbarDragTargetEnabled = data.enabled
        appController.toolbarDragTargetDisplayId = data.target
        appController.toolbarDragging = data.dragging
        appController.toolbarMoving = data.moving
        compare(h.visible, data.visible)
        compare(h.z, 80)
        if (!data.visible)
            return
        const label = findChild(h, "label")
        compare(label.text, data.text)
        compare(findChild(h, "frame").border.color.toString(), data.warm ? "#88f4c95d" : "#55ffffff")
        compare(findChild(h, "frame").color.toString(), data.warm ? "#0ff4c95d" : "#0fffffff")
        if (data.warm)
            compare(label.color.toString(), "#f4c95d")
        else
            compare(label.color, AppTheme.textDim)
        tryCompare(h, "opacity", 1.0, 1000)
    }

    function test_endingTheDragHidesAtOnce() {
        const host = createTemporaryObject(hostComponent, testCase)
        appController.toolbarDragTargetDisplayId = "RIGHT"
        appController.toolbarMoving = true
        tryCompare(host.highlight, "opacity", 1.0, 1000)
        appController.toolbarMoving = false
        verify(!host.highlight.visible)
    }

    function test_fadesInFromZero() {
        const host = createTemporaryObject(hostComponent, testCase)
        compare(host.highlight.opacity, 0)
        appController.toolbarDragTargetDisplayId = "RIGHT"
        appController.toolbarDragging = true
        verify(host.highlight.opacity < 1)
        tryCompare(host.highlight, "opacity", 1.0, 1000)
    }
}
