import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "MagnifierLens"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property QtObject appController: QtObject {
        property point mousePosition: Qt.point(400, 300)
        property bool settingsVisible: false
        property rect toolbarRect: Qt.rect(0, 0, 0, 0)
        property rect helpButtonRect: Qt.rect(0, 0, 0, 0)
        property rect shortcutCardRect: Qt.rect(0, 0, 0, 0)
        property rect toastRect: Qt.rect(0, 0, 0, 0)
        property rect modalRect: Qt.rect(0, 0, 0, 0)
    }

    Component {
        id: lensComponent
        MagnifierLens { active: true }
    }

    SignalSpy { id: zoomSpy; signalName: "zoomChanged" }

    function init() {
        appController.mousePosition = Qt.point(400, 300)
        appController.settingsVisible = false
        appController.toolbarRect = Qt.rect(0, 0, 0, 0)
        appController.toastRect = Qt.rect(0, 0, 0, 0)
    }

    function test_badgeText_data() {
        const expected = ["1.3x", "1.5x", "1.8x", "2x", "2.3x", "2.5x", "2.8x", "3x", "3.3x", "3.5x", "3.8x", "4x"]
        const rows = []
        for (let i = 0; i < expected.length; ++i)
            rows.push({ tag: String(1.25 + i * 0.25), zoom: 1.25 + i * 0.25, text: expected[i] })
        return rows
    }

    function test_badgeText(data) {
        const lens = createTemporaryObject(lensComponent, testCase, { zoomFactor: data.zoom })
        compare(lens.badgeText, data.text)
    }

    function test_rectContains_data() {
        return [
            { tag: "inside", r: Qt.rect(10, 10, 100, 50), p: Qt.point(50, 30), inside: true },
            { tag: "on the edge", r: Qt.rect(10, 10, 100, 50), p: Qt.point(110, 60), inside: true },
            { tag: "outside", r: Qt.rect(10, 10, 100, 50), p: Qt.point(111, 30), inside: false },
            { tag: "empty never blocks", r: Qt.rect(10, 10, 0, 50), p: Qt.point(10, 30), inside: false },
        ]
    }

    function test_rectContains(data) {
        const lens = createTemporaryObject(lensComponent, testCase)
        compare(lens.rectContains(data.r, data.p), data.inside)
    }

    function test_hidesOverControls() {
        const lens = createTemporaryObject(lensComponent, testCase)
        verify(lens.visible)
        verify(lens.lensItem.active)
        appController.toolbarRect = Qt.rect(350, 250, 100, 100)
        verify(!lens.visible)
        verify(!lens.lensItem.active) // grabbing stops with the lens
        appController.toolbarRect = Qt.rect(0, 0, 0, 0)
        appController.settingsVisible = true
        verify(!lens.visible)
        appController.settingsVisible = false
        verify(lens.visible)
    }

    function test_placedOnTheCursor() {
        const lens = createTemporaryObject(lensComponent, testCase, { windowGlobalX: 100, windowGlobalY: 50 })
        appController.mousePosition = Qt.point(400.5, 300.25)
        compare(lens.x, Math.floor(300.5 - lens.lensSize / 2 + 0.5))
        compare(lens.y, Math.floor(250.25 - lens.lensSize / 2 + 0.5))
        compare(lens.lensItem.width, lens.lensSize - 2 * AppTheme.px(3))
        verify(!lens.enabled)
    }

    // A lens that is not shown follows nothing: pointer moves must not touch it, or its window redraws.
    function test_hiddenLensStaysPut_data() {
        return [
            { tag: "inactive", block: "inactive" },
            { tag: "over the toolbar", block: "toolbar" },
            { tag: "settings shown", block: "settings" },
        ]
    }

    function test_hiddenLensStaysPut(data) {
        const lens = createTemporaryObject(lensComponent, testCase)
        const placedX = lens.x
        const placedY = lens.y
        if (data.block === "inactive")
            lens.active = false
        else if (data.block === "toolbar")
            appController.toolbarRect = Qt.rect(0, 0, 800, 600)
        else
            appController.settingsVisible = true
        verify(!lens.visible)
        compare(lens.opacity, 0) // hidden at once, no fade-out running on a hidden lens
        const xSpy = createTemporaryObject(spyComponent, testCase, { target: lens, signalName: "xChanged" })
        const cursorSpy = createTemporaryObject(spyComponent, testCase, { target: lens, signalName: "cursorChanged" })
        appController.mousePosition = Qt.point(500, 420)
        appController.mousePosition = Qt.point(120, 80)
        compare(xSpy.count, 0)
        compare(lens.x, placedX)
        compare(lens.y, placedY)
        if (data.block === "inactive")
            compare(cursorSpy.count, 0)

        // Shown again: on the cursor at once, fading in.
        lens.active = true
        appController.toolbarRect = Qt.rect(0, 0, 0, 0)
        appController.settingsVisible = false
        verify(lens.visible)
        compare(lens.x, Math.floor(120 - lens.lensSize / 2 + 0.5))
        compare(lens.y, Math.floor(80 - lens.lensSize / 2 + 0.5))
        tryCompare(lens, "opacity", 1, 5000)
        tryCompare(lens, "scale", 1, 5000)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_wheelSteps_data() {
        return [
            { tag: "up", zoom: 2.0, delta: 120, expected: 2.25 },
            { tag: "down", zoom: 2.0, delta: -120, expected: 1.75 },
            { tag: "up at the top", zoom: 4.0, delta: 120, expected: undefined },
            { tag: "down at the bottom", zoom: 1.25, delta: -120, expected: undefined },
            { tag: "down to the bottom", zoom: 1.4, delta: -120, expected: 1.25 },
        ]
    }

    function test_wheelSteps(data) {
        const lens = createTemporaryObject(lensComponent, testCase, { zoomFactor: data.zoom })
        zoomSpy.clear()
        zoomSpy.target = lens
        lens.stepZoom(data.delta)
        if (data.expected === undefined) {
            compare(zoomSpy.count, 0)
        } else {
            compare(zoomSpy.count, 1)
            fuzzyCompare(zoomSpy.signalArguments[0][0], data.expected, 1e-9)
        }
    }

    function test_zoomBoundInTheItem() {
        const lens = createTemporaryObject(lensComponent, testCase, { zoomFactor: 5 })
        compare(lens.lensItem.zoomFactor, 4.0)
    }
}
