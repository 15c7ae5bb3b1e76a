import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "RegionCaptureOverlay"
    when: windowShown
    visible: true
    width: 640
    height: 480

    Component {
        id: hostComponent
        Item {
            width: 640
            height: 480
            property alias overlay: layer
            RegionCaptureOverlay { id: layer }
        }
    }

    SignalSpy { id: committedSpy; signalName: "committed" }
    SignalSpy { id: cancelledSpy; signalName: "cancelled" }

    function makeLayer() {
        const host = createTemporaryObject(hostComponent, testCase)
        committedSpy.clear()
        cancelledSpy.clear()
        committedSpy.target = host.overlay
        cancelledSpy.target = host.overlay
        host.overlay.forceActiveFocus()
        return host.overlay
    }

    function dragOn(layer, x1, y1, x2, y2) {
        mousePress(layer, x1, y1, Qt.LeftButton)
        mouseMove(layer, (x1 + x2) / 2, (y1 + y2) / 2)
        mouseMove(layer, x2, y2)
        mouseRelease(layer, x2, y2, Qt.LeftButton)
    }

    function test_outcome_data() {
        return [
            { tag: "click", from: [100, 100], to: [100, 100], rect: null },
            { tag: "4 x 200", from: [100, 100], to: [104, 300], rect: null },
            { tag: "200 x 4", from: [100, 100], to: [300, 104], rect: null },
            { tag: "5 x 5", from: [100, 100], to: [105, 105], rect: [100, 100, 5, 5] },
            { tag: "down and right", from: [100, 50], to: [300, 200], rect: [100, 50, 200, 150] },
            { tag: "up and left", from: [300, 200], to: [100, 50], rect: [100, 50, 200, 150] },
            { tag: "past the right edge", from: [600, 100], to: [700, 200], rect: [600, 100, 100, 100] },
            { tag: "above and left of the window", from: [50, 60], to: [-20, -30], rect: [-20, -30, 70, 90] },
        ]
    }

    function test_outcome(data) {
        const layer = makeLayer()
        dragOn(layer, data.from[0], data.from[1], data.to[0], data.to[1])
        if (data.rect === null) {
            compare(cancelledSpy.count, 1)
            compare(committedSpy.count, 0)
        } else {
            compare(committedSpy.count, 1)
            compare(cancelledSpy.count, 0)
            compare(Array.from(committedSpy.signalArguments[0]), data.rect)
        }
        verify(!layer.selecting)
    }

    function test_escapeCancelsOnceDuringDrag() {
        const layer = makeLayer()
        mousePress(layer, 100, 100, Qt.LeftButton)
        mouseMove(layer, 200, 200)
        keyClick(Qt.Key_Escape)
        compare(cancelledSpy.count, 1)
        mouseRelease(layer, 200, 200, Qt.LeftButton)
        compare(cancelledSpy.count, 1)
        compare(committedSpy.count, 0)
    }

    function test_escapeWithoutDrag() {
        const layer = makeLayer()
        keyClick(Qt.Key_Escape)
        compare(cancelledSpy.count, 1)
    }

    function test_rightAndMiddlePressesChangeNothing() {
        const layer = makeLayer()
        mousePress(layer, 100, 100, Qt.RightButton)
        mouseMove(layer, 300, 300)
        mouseRelease(layer, 300, 300, Qt.RightButton)
        mouseClick(layer, 200, 200, Qt.MiddleButton)
        compare(layer.selW, 0)
        verify(!layer.selecting)
        compare(committedSpy.count + cancelledSpy.count, 0)
    }

    // The dimming frames the selection without covering it.
    function test_dimmingAndChrome() {
        const layer = makeLayer()
        verify(findChild(layer, "hint").visible)
        compare(findChild(layer, "dimBelow").height, 480)
        mousePress(layer, 100, 50, Qt.LeftButton)
        mouseMove(layer, 300, 200)
        verify(!findChild(layer, "hint").visible)
        verify(findChild(layer, "selectionFrame").visible)
        compare(findChild(layer, "dimAbove").height, 50)
        compare(findChild(layer, "dimBelow").y, 200)
        compare(findChild(layer, "dimBelow").height, 280)
        compare(findChild(layer, "dimLeft").width, 100)
        compare(findChild(layer, "dimRight").x, 300)
        compare(findChild(layer, "dimRight").width, 340)
        compare(findChild(layer, "dimLabel").text, "200 × 150")
        compare(findChild(layer, "sizeLabel").visible, 200 > AppTheme.px(90) && 150 > AppTheme.px(32))
        mouseRelease(layer, 300, 200, Qt.LeftButton)
    }

    function test_smallSelectionShowsFrameWithoutLabel() {
        const layer = makeLayer()
        mousePress(layer, 100, 100, Qt.LeftButton)
        mouseMove(layer, 110, 106)
        verify(findChild(layer, "selectionFrame").visible)
        verify(!findChild(layer, "sizeLabel").visible)
        compare(findChild(layer, "hintText").text, "Drag to select a region  ·  Esc to cancel")
        mouseRelease(layer, 110, 106, Qt.LeftButton)
    }

    // Each showing starts from the empty state.
    function test_opensEmpty() {
        const layer = makeLayer()
        dragOn(layer, 100, 100, 300, 300)
        layer.visible = false
        layer.visible = true
        compare(layer.selW, 0)
        compare(layer.selH, 0)
        verify(!layer.hasSelection)
        verify(findChild(layer, "hint").visible)
    }
}
