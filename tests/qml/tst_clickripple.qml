import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "ClickRipple"
    when: windowShown
    visible: true
    width: 400
    height: 400

    property QtObject settingsManager: QtObject {
        property int rippleSize: 48
        property int rippleDuration: 550
        property string leftClickColor: "#F4A65A"
        property string rightClickColor: "#5DA8F0"
        property string middleClickColor: "#5EC27A"
    }

    Component {
        id: rippleComponent
        Item {
            width: 400
            height: 400
            property alias ripple: ripple
            ClickRipple { id: ripple }
        }
    }

    function init() {
        settingsManager.rippleSize = 48
        settingsManager.rippleDuration = 550
    }

    function child(ripple, name) {
        return findChild(ripple, name)
    }

    function test_nothingShownBeforeTrigger() {
        const host = createTemporaryObject(rippleComponent, testCase)
        for (const name of ["dot", "ring1", "ring2", "ring3", "label"])
            compare(child(host.ripple, name).opacity, 0, name)
    }

    function test_colourAndLabel_data() {
        return [
            { tag: "empty colour takes the left colour", colour: "", label: "R", expected: "#f4a65a", labelShown: true },
            { tag: "missing colour", colour: undefined, label: undefined, expected: "#f4a65a", labelShown: false },
            { tag: "given colour, empty label", colour: "#5DA8F0", label: "", expected: "#5da8f0", labelShown: false },
        ]
    }

    function test_colourAndLabel(data) {
        const host = createTemporaryObject(rippleComponent, testCase)
        host.ripple.trigger(100, 120, data.colour, data.label)
        compare(host.ripple.cx, 100)
        compare(host.ripple.cy, 120)
        compare(host.ripple.ringColor.toString(), data.expected)
        compare(child(host.ripple, "label").visible, data.labelShown)
        tryVerify(() => child(host.ripple, "dot").opacity > 0)
    }

    // Rings grow from 0.4 to 1.4 times the ripple size, centred on the press.
    function test_size_data() {
        return [
            { tag: "20", size: 20, from: 8, to: 28 },
            { tag: "48", size: 48, from: 19.2, to: 67.2 },
            { tag: "120", size: 120, from: 48, to: 168 },
        ]
    }

    function test_size(data) {
        settingsManager.rippleSize = data.size
        const host = createTemporaryObject(rippleComponent, testCase)
        const ring = child(host.ripple, "ring1")
        host.ripple.trigger(200, 200, "", "")
        compare(ring.width, data.size)
        compare(ring.x + ring.width / 2, 200)
        const scale = host.ripple.ring1Animation.animations[0]
        fuzzyCompare(ring.width * scale.from, data.from, 1e-9)
        fuzzyCompare(ring.width * scale.to, data.to, 1e-9)
        tryVerify(() => !host.ripple.ring1Animation.running, 3000)
        fuzzyCompare(ring.scale, 1.4, 1e-6)
        compare(ring.opacity, 0)
    }

    function test_duration_data() {
        return [
            { tag: "default", duration: 550, dotFade: 480 },
            { tag: "200", duration: 200, dotFade: 130 },
            { tag: "190 keeps the floor", duration: 190, dotFade: 120 },
            { tag: "80", duration: 80, dotFade: 120 },
        ]
    }

    function test_duration(data) {
        settingsManager.rippleDuration = data.duration
        const host = createTemporaryObject(rippleComponent, testCase)
        const r = host.ripple
        compare(r.ring1Animation.animations[0].duration, data.duration)
        compare(r.ring2Animation.animations[1].duration, data.duration + 60)
        compare(r.ring3Animation.animations[0].duration, data.duration + 110)
        compare(r.dotAnimation.animations[0].animations[0].duration, 70)
        compare(r.dotAnimation.animations[1].duration, data.dotFade)
    }

    // Rings 2 and 3 start 60 and 120 ms after the trigger; a new trigger moves every element at once.
    function test_staggeredRingsAndRetrigger() {
        const host = createTemporaryObject(rippleComponent, testCase)
        const r = host.ripple
        r.trigger(50, 60, "#FF0000", "L")
        verify(r.ring1Animation.running)
        verify(!r.ring2Animation.running)
        verify(!r.ring3Animation.running)
        tryVerify(() => r.ring2Animation.running, 1000)
        tryVerify(() => r.ring3Animation.running, 1000)
        r.trigger(300, 310, "#00FF00", "M")
        compare(child(r, "ring3").x + child(r, "ring3").width / 2, 300)
        compare(child(r, "label").text, "M")
        compare(r.ringColor.toString(), "#00ff00")
    }

    function test_labelFollowsBrightestRing() {
        const host = createTemporaryObject(rippleComponent, testCase)
        const r = host.ripple
        r.trigger(100, 100, "", "L")
        const label = child(r, "label")
        tryVerify(() => r.ring3Animation.running, 1000)
        const brightest = Math.max(child(r, "ring1").opacity, child(r, "ring2").opacity, child(r, "ring3").opacity)
        fuzzyCompare(label.opacity, brightest, 0.05)
        compare(label.y, 100 + 24 * 0.72)
    }
}
