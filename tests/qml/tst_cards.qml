import QtQuick
import QtTest
import QuorvelApp

// The onboarding card, the quit confirmation and the shortcut reference card on their own: how each writes the
// hotkeys, what the dialog does with keys and clicks, and how the shortcut card shows and hides.
TestCase {
    id: testCase
    name: "Cards"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: onboardingComponent
        OnboardingCard {}
    }
    Component {
        id: quitComponent
        QuitDialog {}
    }
    Component {
        id: shortcutComponent
        ShortcutReferenceCard {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        settingsManager.resetHotkeys()
        settingsManager.setFirstRunDone(false)
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function bind(action, sequence) {
        settingsManager.setHotkeyForAction(action, sequence)
        compare(settingsManager.hotkeyForAction(action), sequence, "the store took " + sequence)
    }

    // The three documents write the same stored sequence three ways; this platform is Linux.
    function test_labels_data() {
        return [
            { tag: "defaults", action: "quit", sequence: "Ctrl+Shift+Q",
              onboarding: "Ctrl Shift Q", dialog: "Ctrl Shift Q", card: "Ctrl ⇧ Q" },
            { tag: "super key", action: "quit", sequence: "Win+F5",
              onboarding: "Super F5", dialog: "Super F5", card: "Super F5" },
            { tag: "escape", action: "undo", sequence: "Ctrl+Esc",
              onboarding: "Ctrl Esc", dialog: "Ctrl Esc", card: "Ctrl ⎋" },
            { tag: "four parts", action: "undo", sequence: "Ctrl+Alt+Shift+Win+K",
              onboarding: "Ctrl Alt Shift Super K", dialog: "Ctrl Alt Shift Super K", card: "Ctrl Alt ⇧ Super K" }
        ]
    }

    function test_labels(data) {
        verify(AppTheme.isLinux)
        bind(data.action, data.sequence)
        const onboarding = createTemporaryObject(onboardingComponent, testCase)
        const dialog = createTemporaryObject(quitComponent, testCase)
        const card = findChild(createTemporaryObject(shortcutComponent, testCase), "shortcutCardBody")
        compare(onboarding.hotkeyLabel(data.action), data.onboarding)
        compare(dialog.displayShortcut(data.action), data.dialog)
        compare(card.shortcutLabel(data.action), data.card)
    }

    function rowTexts(root, rowName) {
        const row = findChild(root, rowName)
        return [findChild(row, "chipLabel").text, findChild(row, "descLabel").text]
    }

    function test_onboardingRowsFollowRebinding() {
        const card = createTemporaryObject(onboardingComponent, testCase)
        compare(rowTexts(card, "toggleRow"), ["F5", "Toggle overlay on / off"])
        compare(rowTexts(card, "toolsRow"), ["Alt 1–7", "Switch tools"])
        compare(rowTexts(card, "undoRow"), ["Ctrl Z", "Undo last stroke"])
        compare(rowTexts(card, "escRow"), ["Esc", "Exit drawing mode"])
        compare(rowTexts(card, "helpRow"), ["?", "Hold for all shortcuts"])
        bind("toggleOverlay", "Alt+F9")
        bind("undo", "Ctrl+U")
        bind("exitToCursor", "F8")
        compare(rowTexts(card, "toggleRow")[0], "Alt F9")
        compare(rowTexts(card, "undoRow")[0], "Ctrl U")
        compare(rowTexts(card, "escRow")[0], "Esc", "the fixed rows do not follow the hotkeys")
    }

    function test_onboardingButtonsFinishTheFirstRun_data() {
        return [ { tag: "got it", button: "gotItBtn" }, { tag: "don't show again", button: "dontShowBtn" } ]
    }

    function test_onboardingButtonsFinishTheFirstRun(data) {
        const card = createTemporaryObject(onboardingComponent, testCase)
        verify(card.visible)
        // Neither the body nor the backdrop nor a key dismisses it.
        mouseClick(findChild(card, "onboardingCardBody"), 10, 10)
        mouseClick(card, 5, 5)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        verify(card.visible)
        verify(!settingsManager.firstRunDone)
        mouseClick(findChild(card, data.button))
        verify(settingsManager.firstRunDone)
        verify(!card.visible)
    }

    Component {
        id: belowComponent
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; property int presses: 0; onPressed: presses++ }
    }

    function test_onboardingBackdropKeepsLeftPressesFromBelow() {
        const below = createTemporaryObject(belowComponent, testCase)
        const card = createTemporaryObject(onboardingComponent, testCase)
        mouseClick(card, 5, 5)
        mouseClick(card, card.width / 2, card.height / 2)
        compare(below.presses, 0)
        mouseClick(card, 5, 5, Qt.RightButton)
        compare(below.presses, 1, "other buttons are not taken")
        settingsManager.setFirstRunDone(true)
        mouseClick(card, 5, 5)
        compare(below.presses, 2, "a dismissed card takes nothing")
    }

    Component {
        id: narrowComponent
        Item {
            width: 200
            height: 400
            property alias card: card
            OnboardingCard { id: card }
        }
    }

    function test_onboardingCardNarrowerThanItsWindow() {
        const host = createTemporaryObject(narrowComponent, testCase)
        const body = findChild(host.card, "onboardingCardBody")
        compare(body.width, 200 - AppTheme.px(40))
        const wide = createTemporaryObject(onboardingComponent, testCase)
        compare(findChild(wide, "onboardingCardBody").width, AppTheme.px(340))
        const desc = findChild(findChild(host.card, "toggleRow"), "descLabel")
        verify(desc.truncated, "a description that no longer fits ends in an ellipsis")
    }

    function showDialog() {
        const dialog = createTemporaryObject(quitComponent, testCase)
        const spies = { accepted: spy(dialog, "accepted"), rejected: spy(dialog, "rejected") }
        dialog.visible = true
        verify(dialog.activeFocus)
        return { dialog: dialog, spies: spies }
    }

    function test_dialogKeys_data() {
        return [
            { tag: "escape", key: Qt.Key_Escape, accepted: 0, rejected: 1 },
            { tag: "return", key: Qt.Key_Return, accepted: 1, rejected: 0 },
            { tag: "keypad enter", key: Qt.Key_Enter, accepted: 1, rejected: 0 },
            { tag: "space", key: Qt.Key_Space, accepted: 0, rejected: 0 },
            { tag: "letter", key: Qt.Key_Q, accepted: 0, rejected: 0 }
        ]
    }

    function test_dialogKeys(data) {
        const t = showDialog()
        keyClick(data.key)
        compare(t.spies.accepted.count, data.accepted)
        compare(t.spies.rejected.count, data.rejected)
        verify(!t.dialog.dontAskAgain, "no key ticks the box")
        verify(t.dialog.visible, "the dialog never hides itself")
    }

    function test_dialogClicks_data() {
        return [
            { tag: "backdrop", item: "", x: 5, y: 5, accepted: 0, rejected: 1, ticked: false },
            { tag: "card body", item: "quitCard", x: 12, y: 12, accepted: 0, rejected: 0, ticked: false },
            { tag: "title", item: "quitTitle", x: 2, y: 2, accepted: 0, rejected: 0, ticked: false },
            { tag: "check row, beside the label", item: "checkRow", x: -8, y: 5, accepted: 0, rejected: 0,
              ticked: true },
            { tag: "cancel", item: "cancelBtn", x: 5, y: 5, accepted: 0, rejected: 1, ticked: false },
            { tag: "quit", item: "quitBtn", x: 5, y: 5, accepted: 1, rejected: 0, ticked: false }
        ]
    }

    function test_dialogClicks(data) {
        const t = showDialog()
        const target = data.item ? findChild(t.dialog, data.item) : t.dialog
        verify(target, data.item)
        mouseClick(target, data.x < 0 ? target.width + data.x : data.x, data.y)
        compare(t.spies.accepted.count, data.accepted)
        compare(t.spies.rejected.count, data.rejected)
        compare(t.dialog.dontAskAgain, data.ticked)
    }

    function test_dialogBoxIsUntickedEachTimeItShows() {
        const t = showDialog()
        const box = findChild(t.dialog, "checkRow")
        mouseClick(box)
        verify(t.dialog.dontAskAgain)
        verify(findChild(t.dialog, "checkCanvas").visible)
        mouseClick(box)
        verify(!t.dialog.dontAskAgain)
        mouseClick(box)
        t.dialog.visible = false
        t.dialog.visible = true
        verify(!t.dialog.dontAskAgain)
        verify(!findChild(t.dialog, "checkCanvas").visible)
    }

    function test_dialogFooterFollowsTheQuitHotkey() {
        const t = showDialog()
        const footer = findChild(t.dialog, "quitFooter")
        compare(footer.text, "triggered by Ctrl Shift Q · Esc to cancel · Enter to confirm")
        bind("quit", "Ctrl+Alt+Q")
        compare(footer.text, "triggered by Ctrl Alt Q · Esc to cancel · Enter to confirm")
    }

    function keyColumn(root) {
        const texts = []
        const repeater = findChild(root, "shortcutRows")
        for (let i = 0; i < repeater.count; ++i)
            texts.push(findChild(repeater.itemAt(i), "keyText").text)
        return texts
    }

    function test_shortcutCardRowsAndQuitHint() {
        const root = createTemporaryObject(shortcutComponent, testCase)
        const hint = findChild(root, "quitHint")
        compare(keyColumn(root), ["Alt 1-7", "Alt 2", "⎋", "Ctrl Z", "F6", "F5", "Ctrl ⇧ Q"])
        compare(hint.text, "Quit with Ctrl ⇧ Q, the system tray menu, or long-press the pause button in the toolbar.")
        bind("quit", "Ctrl+Alt+Q")
        bind("spotlight", "Alt+F2")
        compare(keyColumn(root), ["Alt 1-7", "Alt F2", "⎋", "Ctrl Z", "F6", "F5", "Ctrl Alt Q"])
        compare(hint.text, "Quit with Ctrl Alt Q, the system tray menu, or long-press the pause button in the toolbar.")
        settingsManager.resetHotkeys()
        compare(keyColumn(root)[6], "Ctrl ⇧ Q")
    }

    function test_shortcutCardLongTextsOverflowOrElide() {
        bind("undo", "Ctrl+Alt+Shift+Win+K")
        const root = createTemporaryObject(shortcutComponent, testCase)
        const row = findChild(root, "shortcutRows").itemAt(3)
        const chip = findChild(row, "chip")
        const key = findChild(row, "keyText")
        verify(key.implicitWidth > chip.width, "the fixture's key text must be wider than its chip")
        compare(key.width, key.implicitWidth, "the key text is not cut")
        fuzzyCompare(key.x + key.width / 2, chip.width / 2, 1, "it overflows both sides alike")
        const label = findChild(row, "labelText")
        compare(label.elide, Text.ElideRight)
        verify(!label.truncated)
    }

    function test_shortcutCardCloseButton() {
        const root = createTemporaryObject(shortcutComponent, testCase)
        const closed = spy(root, "closeRequested")
        mouseClick(findChild(root, "shortcutCardBody"), 30, 60)
        compare(closed.count, 0, "the card's body swallows clicks")
        mouseClick(findChild(root, "closeBtn"))
        compare(closed.count, 1)
    }

    // Created visible, the card shows at once; hidden, it goes at once; shown again, it fades in.
    function test_shortcutCardFadesInOnlyWhenShownAgain() {
        const root = createTemporaryObject(shortcutComponent, testCase)
        const card = findChild(root, "shortcutCardBody")
        compare(card.opacity, 1.0)
        root.visible = false
        tryCompare(card, "opacity", 0.0, 5000)
        root.visible = true
        verify(card.opacity < 1.0, "a card shown again fades in")
        tryCompare(card, "opacity", 1.0, 5000)
    }

    function test_shortcutCardFollowsTheChrome() {
        const root = createTemporaryObject(shortcutComponent, testCase)
        const card = findChild(root, "shortcutCardBody")
        const rest = root.cardRect
        compare(rest, Qt.rect(AppTheme.px(20), testCase.height - AppTheme.px(64) - card.height, AppTheme.shortcutCardWidth,
                              card.height))
        root.controlsVisible = false
        tryCompare(card, "opacity", 0.0, 5000)
        tryVerify(() => card.mapToItem(root, 0, 0).y >= root.height, 5000, "slid below the bottom edge")
        compare(root.cardRect, rest, "the resting rectangle leaves out the slide")
        root.controlsVisible = true
        tryCompare(card, "opacity", 1.0, 5000)
        tryVerify(() => Math.abs(card.mapToItem(root, 0, 0).y - rest.y) < 0.5, 5000, "back in place")
    }
}
