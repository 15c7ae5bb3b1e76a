import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "Spotlight"
    when: windowShown
    visible: true
    width: 400
    height: 300

    property QtObject appController: QtObject {
        property string currentTool: "spotlight"
        property string activeDisplayId: "LEFT"
        property point cursor: Qt.point(0, 0)
        property bool spotlightHiddenForTyping: false
        signal mousePositionChanged()
        signal mouseClicked(point pos, int buttons)
        function cursorPos() { return cursor }
    }
    property QtObject settingsManager: QtObject {
        property bool spotlightActiveDisplayOnly: false
        property bool spotlightSmoothTracking: false
        property real spotlightSmoothingSeconds: 0.06
        property int spotlightRadius: 120
        property int edgeBlur: 30
        property real darknessOpacity: 0.67
        property bool clickRippleEnabled: true
        property int rippleSize: 48
        property int rippleDuration: 550
        property string leftClickColor: "#F4A65A"
        property string rightClickColor: "#5DA8F0"
        property string middleClickColor: "#5EC27A"
    }
    property QtObject displayManager: QtObject {
        function displayIdForScreen(name) { return "LEFT" }
    }

    Component {
        id: layerComponent
        SpotlightOverlay {
            width: 400
            height: 300
            // Hidden, so only the test's own calls move the centre.
            visible: false
        }
    }

    // The test's window stands off the screen's origin, x unlike y, so a mix-up of the window's x and y shows.
    readonly property point origin: Qt.point(130, 70)

    function initTestCase() {
        const window = testCase.Window.window
        window.x = origin.x
        window.y = origin.y
        tryCompare(window, "x", origin.x)
        tryCompare(window, "y", origin.y)
    }

    function init() {
        appController.currentTool = "spotlight"
        appController.activeDisplayId = "LEFT"
        appController.spotlightHiddenForTyping = false
        settingsManager.spotlightActiveDisplayOnly = false
        settingsManager.spotlightSmoothTracking = false
        settingsManager.spotlightSmoothingSeconds = 0.06
        settingsManager.spotlightRadius = 120
        settingsManager.clickRippleEnabled = true
    }

    function moveCursor(layer, x, y) {
        appController.cursor = Qt.point(origin.x + x, origin.y + y)
    }

    function test_centreDefaultsAndFollowsWithoutSmoothing() {
        const layer = createTemporaryObject(layerComponent, testCase)
        compare(layer.renderer.centerX, 200)
        compare(layer.renderer.centerY, 150)
        layer.visible = true
        moveCursor(layer, 37.5, 80)
        appController.mousePositionChanged()
        compare(layer.renderer.centerX, 37.5)
        compare(layer.renderer.centerY, 80)
        moveCursor(layer, 39, 81)
        layer.updateSpotlightPos(1 / 60)
        compare(layer.renderer.centerX, 39)
        compare(layer.renderer.centerY, 81)
    }

    // With smooth tracking, moves within the snap distance close at least 72 % of the gap per step.
    function test_smoothing_data() {
        return [
            { tag: "2 px at radius 120 eases", radius: 120, seconds: 0.06, move: 2, frame: 1 / 60, expected: 100 + 2 * 0.72 },
            { tag: "3 px at radius 120 snaps", radius: 120, seconds: 0.06, move: 3, frame: 1 / 60, expected: 103 },
            { tag: "7 px at radius 400 eases", radius: 400, seconds: 0.06, move: 7, frame: 1 / 60, expected: 100 + 7 * 0.72 },
            { tag: "8 px at radius 400 snaps", radius: 400, seconds: 0.06, move: 8, frame: 1 / 60, expected: 108 },
            { tag: "radius 138 keeps 2.5", radius: 138, seconds: 0.06, move: 2.5, frame: 1 / 60, expected: 100 + 2.5 * 0.72 },
            { tag: "a long frame closes more", radius: 120, seconds: 0.06, move: 2, frame: 0.2, expected: 100 + 2 * (1 - Math.exp(-0.2 / 0.06)) },
            { tag: "zero seconds follows", radius: 120, seconds: 0, move: 2, frame: 1 / 60, expected: 102 },
        ]
    }

    function test_smoothing(data) {
        settingsManager.spotlightSmoothTracking = true
        settingsManager.spotlightSmoothingSeconds = data.seconds
        settingsManager.spotlightRadius = data.radius
        const layer = createTemporaryObject(layerComponent, testCase)
        moveCursor(layer, 100, 50)
        layer.updateSpotlightPos(data.frame) // the first sample always snaps
        compare(layer.renderer.centerX, 100)
        moveCursor(layer, 100 + data.move, 50)
        layer.updateSpotlightPos(data.frame)
        fuzzyCompare(layer.renderer.centerX, data.expected, 1e-9)
        compare(layer.rawX, 100 + data.move)
        compare(layer.renderer.centerY, 50)
    }

    function test_activeDisplayOnly() {
        settingsManager.spotlightActiveDisplayOnly = true
        appController.activeDisplayId = "RIGHT"
        const layer = createTemporaryObject(layerComponent, testCase, { visible: true })
        verify(!layer.isActiveDisplay)
        compare(layer.renderer.activeAmount, 0)
        moveCursor(layer, 10, 10)
        appController.mousePositionChanged()
        compare(layer.renderer.centerX, 200) // position changes are ignored
        appController.activeDisplayId = "LEFT"
        compare(layer.renderer.activeAmount, 1)
        appController.mousePositionChanged()
        compare(layer.renderer.centerX, 10)
        appController.currentTool = "pen"
        compare(layer.renderer.activeAmount, 0)
    }

    // Hidden for typing, the dimming is not drawn and follows nothing; shown again it starts on the cursor.
    function test_hiddenWhileTyping() {
        const layer = createTemporaryObject(layerComponent, testCase, { visible: true })
        const driver = findChild(layer, "frameDriver")
        moveCursor(layer, 50, 60)
        appController.mousePositionChanged()
        verify(driver.running)
        appController.spotlightHiddenForTyping = true
        verify(!layer.renderer.visible)
        verify(!driver.running)
        moveCursor(layer, 300, 200)
        appController.mousePositionChanged()
        compare(layer.renderer.centerX, 50)
        appController.spotlightHiddenForTyping = false
        verify(layer.renderer.visible)
        verify(driver.running)
        compare(layer.renderer.centerX, 300)
        compare(layer.renderer.centerY, 200)
    }

    function test_frameDriverRunsOnlyWhileShownOnTheActiveDisplay() {
        const layer = createTemporaryObject(layerComponent, testCase)
        const driver = findChild(layer, "frameDriver")
        verify(!driver.running)
        layer.visible = true
        verify(driver.running)
        settingsManager.spotlightActiveDisplayOnly = true
        appController.activeDisplayId = "RIGHT"
        verify(!driver.running)
    }

    // A still cursor lets the frame driver rest; a reported move wakes it and the circle follows.
    function test_frameDriverRestsWhileTheCursorIsStill() {
        const layer = createTemporaryObject(layerComponent, testCase, { visible: true })
        const driver = findChild(layer, "frameDriver")
        moveCursor(layer, 50, 60)
        appController.mousePositionChanged()
        verify(driver.running)
        tryVerify(() => !driver.running, 3000)
        compare(layer.renderer.centerX, 50)
        moveCursor(layer, 80, 90)
        appController.mousePositionChanged()
        verify(driver.running)
        compare(layer.renderer.centerX, 80)
        tryVerify(() => !driver.running, 3000)
    }

    // A hidden layer follows nothing, so pointer moves cost no frame; shown again, the circle starts on the cursor.
    function test_hiddenLayerFollowsNothing_data() {
        return [
            { tag: "without smoothing", smoothing: false },
            { tag: "with smoothing", smoothing: true },
        ]
    }

    function test_hiddenLayerFollowsNothing(data) {
        settingsManager.spotlightSmoothTracking = data.smoothing
        const layer = createTemporaryObject(layerComponent, testCase, { visible: true })
        moveCursor(layer, 50, 60)
        appController.mousePositionChanged()
        compare(layer.renderer.centerX, 50)
        layer.visible = false
        const centerSpy = createTemporaryObject(spyComponent, testCase, { target: layer.renderer,
                                                                           signalName: "centerChanged" })
        for (let i = 1; i <= 5; ++i) {
            moveCursor(layer, 50 + 40 * i, 60)
            appController.mousePositionChanged()
        }
        compare(centerSpy.count, 0)
        compare(layer.renderer.centerX, 50)
        layer.visible = true
        compare(layer.renderer.centerX, 250)
        compare(layer.renderer.centerY, 60)
    }

    // While the circle lies wholly off the layer the picture is all dark wherever the circle is: the shader's
    // centre stays put, so the window of another display does not redraw.
    function test_circleOffTheLayerKeepsTheShaderCentre_data() {
        return [
            { tag: "radius wider than the blur", radius: 120, blur: 30 },
            { tag: "blur wider than the radius", radius: 60, blur: 80 },
        ]
    }

    function test_circleOffTheLayerKeepsTheShaderCentre(data) {
        const renderer = createTemporaryObject(rendererComponent, testCase, { radius: data.radius,
                                                                               edgeBlur: data.blur })
        const reach = Math.max(data.radius, data.blur)
        const centerSpy = createTemporaryObject(spyComponent, testCase, { target: renderer,
                                                                           signalName: "centerChanged" })
        renderer.centerX = 400 + reach
        renderer.centerY = 100
        const parked = renderer.center
        centerSpy.clear()
        // One coordinate at a time, as the pointer crosses the other display.
        for (const step of [["centerX", 400 + reach + 10], ["centerX", 900], ["centerY", 700], ["centerX", -reach],
                            ["centerY", 150], ["centerY", -reach - 1], ["centerX", 200], ["centerY", -500]]) {
            renderer[step[0]] = step[1]
            compare(renderer.center, parked, step[0] + " " + step[1])
        }
        compare(centerSpy.count, 0)
        // Any part of the soft edge over the layer: the true centre again.
        renderer.centerY = 150
        renderer.centerX = 400 + reach - 1
        compare(renderer.center, Qt.vector2d(400 + reach - 1, 150))
        renderer.centerX = 200
        compare(renderer.center, Qt.vector2d(200, 150))
    }

    // Drawn first in its window, the mask's plain dark part is the window's background: the rectangles step aside
    // and the shaded square replaces the background rather than blending over it. The window gets its own
    // background back whenever the mask is not shown.
    function test_windowBackgroundCarriesThePlainDark() {
        const window = testCase.Window.window
        const ownBackground = window.color
        const renderer = createTemporaryObject(rendererComponent, testCase, { darkenWindowBackground: true,
                                                                               darkness: 0.5 })
        const mask = findChild(renderer, "spotlightMask")
        const shownRectangles = () => Array.from(renderer.children).filter(child => child !== mask && child.visible).length
        verify(renderer.windowCarriesDark)
        compare(window.color, Qt.rgba(0, 0, 0, 0.5))
        compare(shownRectangles(), 0)
        verify(!mask.blending)
        for (const step of [() => { renderer.visible = false }, () => { renderer.active = false },
                            () => { renderer.darkness = 0 }]) {
            step()
            compare(window.color, ownBackground)
            renderer.visible = true
            renderer.active = true
            renderer.darkness = 0.5
            compare(window.color, Qt.rgba(0, 0, 0, 0.5))
        }
        renderer.darkenWindowBackground = false
        compare(window.color, ownBackground)
        verify(mask.blending)
        verify(shownRectangles() > 0)
    }

    Component {
        id: rendererComponent
        SpotlightRenderer {
            width: 400
            height: 300
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_rendererBindings() {
        settingsManager.spotlightRadius = 200
        const layer = createTemporaryObject(layerComponent, testCase)
        compare(layer.renderer.radius, 200)
        compare(layer.renderer.edgeBlur, 30)
        fuzzyCompare(layer.renderer.darkness, 0.67, 1e-9)
        const mask = findChild(layer.renderer, "spotlightMask")
        compare(mask.radius, 200)
        // The shaded square round the circle, clipped to the layer; the shader's centre is in its coordinates.
        layer.renderer.centerX = 300
        layer.renderer.centerY = 100
        compare(Qt.rect(mask.x, mask.y, mask.width, mask.height), Qt.rect(100, 0, 300, 300))
        compare(mask.center, Qt.vector2d(200, 100))
    }

    // Each click reported by the poll: the right button wins over the middle, the middle over the left.
    function test_rippleColourPerButton_data() {
        return [
            { tag: "left", buttons: 1, colour: "#f4a65a" },
            { tag: "right", buttons: 2, colour: "#5da8f0" },
            { tag: "middle", buttons: 4, colour: "#5ec27a" },
            { tag: "left and right", buttons: 3, colour: "#5da8f0" },
            { tag: "left and middle", buttons: 5, colour: "#5ec27a" },
        ]
    }

    function test_rippleColourPerButton(data) {
        const layer = createTemporaryObject(layerComponent, testCase, { visible: true })
        appController.mouseClicked(Qt.point(origin.x + 30, origin.y + 40), data.buttons)
        compare(layer.ripple.ringColor.toString(), data.colour)
        compare(layer.ripple.cx, 30)
        compare(layer.ripple.cy, 40)
        compare(layer.ripple.label, "")
        verify(layer.ripple.ring1Animation.running)
    }

    function test_rippleOnlyOnThisDisplay_data() {
        return [
            { tag: "left of the display", x: -1, y: 10, shown: false },
            { tag: "on the left edge", x: 0, y: 10, shown: true },
            { tag: "on the right edge", x: "w", y: 10, shown: true },
            { tag: "beyond the right edge", x: "w+1", y: 10, shown: false },
            { tag: "below", x: 10, y: "h+1", shown: false },
        ]
    }

    function test_rippleOnlyOnThisDisplay(data) {
        const layer = createTemporaryObject(layerComponent, testCase, { visible: true })
        const x = data.x === "w" ? layer.screenW : data.x === "w+1" ? layer.screenW + 1 : data.x
        const y = data.y === "h+1" ? layer.screenH + 1 : data.y
        appController.mouseClicked(Qt.point(origin.x + x, origin.y + y), 1)
        compare(layer.ripple.ring1Animation.running, data.shown)
    }

    function test_ripplesOff() {
        settingsManager.clickRippleEnabled = false
        const layer = createTemporaryObject(layerComponent, testCase, { visible: true })
        appController.mouseClicked(Qt.point(origin.x + 30, origin.y + 40), 1)
        verify(!layer.ripple.ring1Animation.running)
    }

    // Nothing hidden animates: a hidden layer shows no ripple, and hiding one stops the ripple it plays.
    function test_noRippleWhileHidden() {
        const layer = createTemporaryObject(layerComponent, testCase)
        appController.mouseClicked(Qt.point(origin.x + 30, origin.y + 40), 1)
        verify(!layer.ripple.ring1Animation.running)
        layer.visible = true
        appController.mouseClicked(Qt.point(origin.x + 30, origin.y + 40), 1)
        verify(layer.ripple.ring1Animation.running)
        layer.visible = false
        verify(!layer.ripple.ring1Animation.running)
        verify(!layer.ripple.dotAnimation.running)
        compare(findChild(layer.ripple, "ring1").opacity, 0)
        // The later rings will not start either.
        verify(!findChild(layer.ripple, "ring2Timer").running)
        verify(!findChild(layer.ripple, "ring3Timer").running)
    }
}
