import QtQuick
import QtQuick.Layouts
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "WinSlider"
    width: 500
    height: 300
    visible: true
    when: windowShown

    // An owner that stores what the slider reports, as the settings pages do.
    Component {
        id: ownerComponent
        ColumnLayout {
            id: owner
            property real stored: 50
            property bool storeMoves: true
            property alias slider: slider
            width: 400
            WinSlider {
                id: slider
                label: "Radius"
                unit: "px"
                value: owner.stored
                onMoved: newValue => { if (owner.storeMoves) owner.stored = newValue }
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "moved" }
    }

    function test_readout_data() {
        return [
            { tag: "half goes up with unit", value: 12.5, unit: "px", text: "13 px" },
            { tag: "no unit gives the bare number", value: 12.5, unit: "", text: "13" },
            { tag: "negative half goes up", value: -2.5, unit: "", text: "-2" },
            { tag: "outside the range is shown as is", value: 150, unit: "%", text: "150 %" }
        ]
    }

    function test_readout(data) {
        const owner = createTemporaryObject(ownerComponent, testCase)
        owner.slider.unit = data.unit
        owner.stored = data.value
        compare(findChild(owner.slider, "readout").text, data.text)
    }

    function test_descriptionLine() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        verify(!findChild(owner.slider, "description").visible)
        owner.slider.description = "Size of the bright circle"
        verify(findChild(owner.slider, "description").visible)
    }

    function test_valueOutsideRangePinsHandle() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        owner.stored = 150
        const inner = findChild(owner.slider, "slider")
        compare(inner.visualPosition, 1)
    }

    function test_ownerWriteEmitsNothing() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: owner.slider })
        owner.stored = 80
        compare(findChild(owner.slider, "slider").value, 80)
        compare(findChild(owner.slider, "readout").text, "80 px")
        compare(spy.count, 0)
    }

    function test_dragReportsAndOwnerStores() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: owner.slider })
        const inner = findChild(owner.slider, "slider")
        waitForRendering(inner)
        mousePress(inner, inner.width / 2, inner.height / 2)
        mouseMove(inner, inner.width * 0.7, inner.height / 2, -1, Qt.LeftButton)
        mouseMove(inner, inner.width * 0.9, inner.height / 2, -1, Qt.LeftButton)
        mouseRelease(inner, inner.width * 0.9, inner.height / 2)
        verify(spy.count > 0, "width " + inner.width + " value " + inner.value)
        const reported = spy.signalArguments[spy.count - 1][0]
        verify(reported > 70, "reported " + reported)
        compare(owner.stored, reported)
        compare(findChild(owner.slider, "readout").text, Math.round(reported) + " px")
    }

    // Until the owner stores the move, the handle follows the user and the readout keeps the old value;
    // a later write by the owner still reaches the handle.
    function test_bindingHoldsAfterDrag() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        owner.storeMoves = false
        const inner = findChild(owner.slider, "slider")
        waitForRendering(inner)
        mousePress(inner, inner.width / 2, inner.height / 2)
        mouseMove(inner, inner.width * 0.7, inner.height / 2, -1, Qt.LeftButton)
        mouseMove(inner, inner.width * 0.9, inner.height / 2, -1, Qt.LeftButton)
        mouseRelease(inner, inner.width * 0.9, inner.height / 2)
        verify(inner.value > 70)
        compare(findChild(owner.slider, "readout").text, "50 px")

        owner.stored = 20
        compare(inner.value, 20)
        compare(findChild(owner.slider, "readout").text, "20 px")
    }
}
