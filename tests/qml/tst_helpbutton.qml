import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "HelpButton"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        HelpButton { x: 100; y: 100 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function makeButton(props) {
        const button = createTemporaryObject(buttonComponent, testCase, props || {})
        const spies = {}
        for (const name of ["toggled", "peekStarted", "peekEnded"])
            spies[name] = createTemporaryObject(spyComponent, testCase, { target: button, signalName: name })
        return { button: button, spies: spies }
    }

    function test_tapToggles() {
        const t = makeButton()
        mousePress(t.button)
        mouseRelease(t.button)
        compare(t.spies.toggled.count, 1)
        compare(t.spies.peekStarted.count, 0)
        compare(t.spies.peekEnded.count, 0)
    }

    function test_tapReleasedOutsideStillToggles() {
        const t = makeButton()
        mousePress(t.button, 5, 5)
        mouseMove(t.button, 200, 150)
        mouseRelease(t.button, 200, 150)
        compare(t.spies.toggled.count, 1)
    }

    function test_holdPeeks_data() {
        return [ { tag: "closed", isOpen: false }, { tag: "pinned open", isOpen: true } ]
    }

    function test_holdPeeks(data) {
        const t = makeButton({ isOpen: data.isOpen })
        mousePress(t.button)
        t.spies.peekStarted.wait(2000)
        compare(t.spies.peekStarted.count, 1)
        verify(t.button._held)
        compare(t.spies.peekEnded.count, 0)
        mouseRelease(t.button)
        compare(t.spies.peekEnded.count, 1)
        compare(t.spies.toggled.count, 0)
        verify(!t.button._held)
        compare(t.button.isOpen, data.isOpen)   // the owner's state is never touched
    }

    function test_otherButtonsDoNothing_data() {
        return [ { tag: "right", button: Qt.RightButton }, { tag: "middle", button: Qt.MiddleButton } ]
    }

    function test_otherButtonsDoNothing(data) {
        const t = makeButton()
        mousePress(t.button, 5, 5, data.button)
        mouseRelease(t.button, 5, 5, data.button)
        verify(!findChild(t.button, "holdTimer").running)
        compare(t.spies.toggled.count + t.spies.peekStarted.count + t.spies.peekEnded.count, 0)
    }

    // A press taken away from the button ends like a release without toggling, and leaves no timer behind
    // that would turn the next tap into a stray peek end.
    function test_cancelledPressEndsCleanly() {
        const t = makeButton()
        mousePress(t.button)
        t.spies.peekStarted.wait(2000)
        t.button.visible = false
        compare(t.spies.peekEnded.count, 1)
        verify(!t.button._held)

        t.button.visible = true
        mousePress(t.button)
        t.button.visible = false
        verify(!findChild(t.button, "holdTimer").running)
        t.button.visible = true
        mousePress(t.button)
        mouseRelease(t.button)
        compare(t.spies.toggled.count, 1)
        compare(t.spies.peekEnded.count, 1)
    }

    function test_openLook() {
        const t = makeButton({ isOpen: true })
        const disc = findChild(t.button, "disc")
        mouseMove(t.button)
        tryVerify(() => Qt.colorEqual(disc.color, AppTheme.accent))
        verify(Qt.colorEqual(disc.border.color, "transparent"))
        tryVerify(() => Qt.colorEqual(findChild(t.button, "glyph").color, "#1A1208"))
        compare(findChild(t.button, "hoverRing").opacity, 0)

        t.button.isOpen = false
        tryCompare(findChild(t.button, "hoverRing"), "opacity", 0.35)
        verify(Qt.colorEqual(disc.border.color, AppTheme.borderHi))
    }
}
