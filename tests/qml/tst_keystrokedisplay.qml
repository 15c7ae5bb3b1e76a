import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "KeystrokeDisplay"
    width: 1200
    height: 700
    visible: true
    when: windowShown

    // Stand-in for the controller: stores the combo and announces it, also when it repeats.
    QtObject {
        id: appController
        property string lastKeystroke: ""
        signal keystrokeChanged()
        function reportKeystroke(combo) {
            lastKeystroke = combo
            keystrokeChanged()
        }
    }

    Component {
        id: displayComponent
        Item {
            width: testCase.width
            height: testCase.height
            property alias hud: hud
            KeystrokeDisplay { id: hud }
        }
    }

    function init() {
        settingsManager.resetHotkeys()
        settingsManager.setKeystrokesEnabled(true)
        settingsManager.setKeystrokePosition(1)
        settingsManager.setKeystrokeFadeMs(2000)
    }

    function makeHud() {
        return createTemporaryObject(displayComponent, testCase).hud
    }

    // The caps in their row's order (the row also holds the Repeater itself).
    function caps(hud) {
        const found = []
        const row = findChild(hud, "keyCapsRow")
        for (let i = 0; i < row.children.length; ++i) {
            const cap = findChild(row.children[i], "keyCap")
            if (cap)
                found.push(cap)
        }
        return found
    }

    function capTexts(hud) {
        return caps(hud).map(cap => findChild(cap, "capLabel").text)
    }

    function visibleSeparators(hud) {
        const row = findChild(hud, "keyCapsRow")
        let count = 0
        for (let i = 0; i < row.children.length; ++i) {
            const separator = findChild(row.children[i], "capSeparator")
            if (separator && separator.visible)
                ++count
        }
        return count
    }

    function test_caps_and_label_data() {
        return [
            { tag: "undo", combo: "Ctrl+Z", caps: ["Ctrl", "Z"], label: "Undo" },
            { tag: "pause on a function key", combo: "F5", caps: ["F5"], label: "Pause" },
            { tag: "Esc is the exit-to-cursor action", combo: "Esc", caps: ["Esc"], label: "Cursor" },
            { tag: "pen", combo: "Alt+3", caps: ["Alt", "3"], label: "Pen" },
            { tag: "a modifier alone", combo: "Shift", caps: ["Shift"], label: "" },
            { tag: "a letter", combo: "A", caps: ["A"], label: "" },
            { tag: "capture actions carry no label", combo: settingsManager.hotkeyForAction("captureFullScreen"),
              caps: settingsManager.hotkeyForAction("captureFullScreen").split("+"), label: "" },
            { tag: "modifier order matters", combo: "Shift+Ctrl+Z", caps: ["Shift", "Ctrl", "Z"], label: "" },
            { tag: "case matters", combo: "ctrl+z", caps: ["ctrl", "z"], label: "" },
            { tag: "four parts", combo: "Shift+Ctrl+Alt+Delete", caps: ["Shift", "Ctrl", "Alt", "Delete"],
              label: "" }
        ]
    }

    function test_caps_and_label(data) {
        const hud = makeHud()
        appController.reportKeystroke(data.combo)
        compare(capTexts(hud), data.caps)
        compare(visibleSeparators(hud), data.caps.length - 1)
        const label = findChild(hud, "actionLabel")
        compare(label.visible, data.label !== "")
        compare(hud.actionLabel, data.label)
        tryCompare(hud, "opacity", 1.0, 5000)
        // Without a label the display ends with the last cap.
        const content = findChild(hud, "hudContent")
        const caps = findChild(hud, "keyCapsRow")
        if (data.label === "")
            compare(content.width, caps.width)
        else
            verify(content.width > caps.width + label.width)
    }

    function test_cap_shapes() {
        const hud = makeHud()
        appController.reportKeystroke("A+PageDown")
        const letterCap = caps(hud)[0]
        const wideCap = caps(hud)[1]
        compare(letterCap.width, letterCap.height)
        verify(letterCap.height >= AppTheme.keyCapMinHeight)
        compare(wideCap.height, letterCap.height)
        verify(wideCap.width > wideCap.height)
    }

    function test_label_follows_rebinding() {
        const hud = makeHud()
        settingsManager.setHotkeyForAction("undo", "Ctrl+U")
        appController.reportKeystroke("Ctrl+Z")
        compare(hud.actionLabel, "")
        appController.reportKeystroke("Ctrl+U")
        compare(hud.actionLabel, "Undo")
        // Two actions on one sequence: the earlier row of the table names it.
        settingsManager.setHotkeyForAction("redo", "Ctrl+J")
        settingsManager.setHotkeyForAction("pen", "Ctrl+J")
        appController.reportKeystroke("Ctrl+J")
        compare(hud.actionLabel, "Pen")
    }

    // Every change of position, from each one to each other (and to itself), moves the display at once, also
    // while it is up.
    function test_position_change_data() {
        const rows = []
        const names = ["left", "centre", "right"]
        for (let from = 0; from < 3; ++from)
            for (let to = 0; to < 3; ++to)
                rows.push({ tag: names[from] + " to " + names[to], from: from, to: to })
        return rows
    }

    function expectedX(hud, position) {
        return [AppTheme.px(40), (testCase.width - hud.width) / 2,
                testCase.width - AppTheme.px(40) - hud.width][position]
    }

    function test_position_change(data) {
        settingsManager.setKeystrokePosition(data.from)
        const hud = makeHud()
        appController.reportKeystroke("Ctrl+Z")
        fuzzyCompare(hud.x, expectedX(hud, data.from), 1)
        settingsManager.setKeystrokePosition(data.to)
        fuzzyCompare(hud.x, expectedX(hud, data.to), 1)
        compare(hud.y + hud.height, testCase.height - AppTheme.px(120))
        // A wider combination keeps the display at its edge (or centred).
        appController.reportKeystroke("Ctrl+Alt+Shift+PageDown")
        fuzzyCompare(hud.x, expectedX(hud, data.to), 1)
        // And back: a position left by a change is not held by anything.
        settingsManager.setKeystrokePosition(data.from)
        fuzzyCompare(hud.x, expectedX(hud, data.from), 1)
    }

    // A display that would overlap the rectangle it must keep clear of (the shortcut card, in the heads-up window)
    // stands above it; anywhere else it keeps its place.
    function test_keeps_clear_data() {
        const h = testCase.height
        return [
            { tag: "overlapping at the left", position: 0, clear: Qt.rect(20, h - 400, 280, 336), above: true },
            { tag: "beside it", position: 2, clear: Qt.rect(20, h - 400, 280, 336), above: false },
            { tag: "below the display", position: 0, clear: Qt.rect(20, h - 100, 280, 60), above: false },
            { tag: "empty rectangle", position: 0, clear: Qt.rect(0, 0, 0, 0), above: false }
        ]
    }

    function test_keeps_clear(data) {
        settingsManager.setKeystrokePosition(data.position)
        const hud = makeHud()
        appController.reportKeystroke("Ctrl+Z")
        hud.keepClearRect = data.clear
        if (data.above)
            compare(hud.y + hud.height, data.clear.y - AppTheme.px(12))
        else
            compare(hud.y + hud.height, testCase.height - AppTheme.px(120))
        // Once the rectangle is gone the display is back at its place.
        hud.keepClearRect = Qt.rect(0, 0, 0, 0)
        compare(hud.y + hud.height, testCase.height - AppTheme.px(120))
    }

    function test_fades_after_the_last_keystroke() {
        settingsManager.setKeystrokeFadeMs(1000)
        const hud = makeHud()
        compare(hud.state, "hidden")
        compare(hud.opacity, 0)
        appController.reportKeystroke("Ctrl+Z")
        compare(hud.state, "visible")
        tryCompare(hud, "opacity", 1.0, 5000)
        tryCompare(hud, "state", "hidden", 10000)
        tryCompare(hud, "opacity", 0.0, 5000)
        // The last caps stay behind a hidden display.
        compare(capTexts(hud), ["Ctrl", "Z"])
    }

    // A cap is visible in its very first frame, and showing and hiding take a few changes each, not one per
    // refresh; both end where the states say.
    function test_first_frame_visible_and_few_steps() {
        settingsManager.setKeystrokeFadeMs(500)
        const hud = makeHud()
        const opacities = []
        const noteOpacity = () => opacities.push(hud.opacity)
        hud.opacityChanged.connect(noteOpacity)
        appController.reportKeystroke("Ctrl+Z")
        // Already on its way when the handler returns, before any frame is drawn.
        verify(hud.opacity > 0.5, "first opacity " + hud.opacity)
        verify(hud.scale > 0.92)
        tryCompare(hud, "opacity", 1.0, 5000)
        tryCompare(hud, "scale", 1.0, 5000)
        verify(opacities.length <= 4, "shown in " + opacities.length + " changes")
        opacities.length = 0
        tryCompare(hud, "state", "hidden", 10000)
        tryCompare(hud, "opacity", 0.0, 5000)
        fuzzyCompare(hud.scale, 0.92, 0.001)
        verify(opacities.length <= 5, "hidden in " + opacities.length + " changes")
        hud.opacityChanged.disconnect(noteOpacity)
    }

    function test_repeat_rearms_the_timer() {
        const hud = makeHud()
        settingsManager.setKeystrokeFadeMs(1500)
        appController.reportKeystroke("F5")
        const timer = findChild(hud, "hudHideTimer")
        verify(timer.running)
        // Let part of the interval pass, then the same combo again: the display must outlive the first deadline.
        const firstShown = Date.now()
        tryVerify(() => Date.now() - firstShown > 900, 5000)
        appController.reportKeystroke("F5")
        const secondShown = Date.now()
        tryCompare(hud, "state", "hidden", 10000)
        verify(Date.now() - secondShown >= 1400, "hidden " + (Date.now() - secondShown) + " ms after the repeat")
    }

    function test_disabled_data() {
        return [
            { tag: "keystroke while disabled", disableFirst: true },
            { tag: "disabled while shown", disableFirst: false }
        ]
    }

    function test_disabled(data) {
        const hud = makeHud()
        appController.reportKeystroke("Ctrl+Z")
        tryCompare(hud, "opacity", 1.0, 5000)
        settingsManager.setKeystrokesEnabled(false)
        if (data.disableFirst) {
            appController.reportKeystroke("Alt+3")
            // The text is not looked at: the caps stay those of the last shown keystroke.
            compare(capTexts(hud), ["Ctrl", "Z"])
        }
        compare(hud.state, "hidden")
        tryCompare(hud, "opacity", 0.0, 5000)
        // Turning it on again shows nothing until the next keystroke.
        settingsManager.setKeystrokesEnabled(true)
        compare(hud.state, "hidden")
        appController.reportKeystroke("Alt+3")
        compare(hud.state, "visible")
    }

    // On Linux the Super key is called Super wherever it is shown; the combination itself keeps "Win", so it still
    // finds the action it is bound to.
    function test_super_key_data() {
        return [
            { tag: "bound to an action", binding: "Win+3", combo: "Win+3", caps: ["Super", "3"], label: "Pen" },
            { tag: "with other modifiers", binding: "", combo: "Win+Ctrl+Shift+S",
              caps: ["Super", "Ctrl", "Shift", "S"], label: "" },
            { tag: "alone", binding: "", combo: "Win", caps: ["Super"], label: "" }
        ]
    }

    function test_super_key(data) {
        verify(AppTheme.isLinux, "the test runs with the Linux flags")
        if (data.binding !== "")
            settingsManager.setHotkeyForAction("pen", data.binding)
        const hud = makeHud()
        appController.reportKeystroke(data.combo)
        compare(capTexts(hud), data.caps)
        compare(hud.parts, data.caps)
        compare(hud.actionLabel, data.label)
    }

    // While keys keep coming, every frame shows the caps of a keystroke: a new key changes the caps in place, so
    // no frame is drawn between the old caps and the new ones.
    function test_caps_update_in_place() {
        const hud = makeHud()
        const window = testCase.Window.window
        const combos = ["Ctrl+Z", "F5", "Alt+3", "Ctrl+Shift+Q", "A", "Shift+PageDown", "Esc", "Ctrl+Alt+Shift+K"]
        appController.reportKeystroke(combos[0])
        tryCompare(hud, "opacity", 1.0, 5000)
        let frames = 0
        const blankFrames = []
        const sample = () => {
            ++frames
            const shown = caps(hud).filter(cap => cap.visible && cap.width > 0
                                           && findChild(cap, "capLabel").text !== "")
            if (shown.length !== hud.parts.length || hud.opacity < 1)
                blankFrames.push(frames + ": " + shown.length + " caps of " + hud.parts.join("+"))
        }
        window.afterAnimating.connect(sample)
        const replaced = []
        for (let i = 1; i <= 40; ++i) {
            const firstCap = caps(hud)[0]
            appController.reportKeystroke(combos[i % combos.length])
            compare(capTexts(hud), combos[i % combos.length].split("+"))
            if (caps(hud)[0] !== firstCap)
                replaced.push(combos[i % combos.length])
            const until = frames + 2
            tryVerify(() => { window.update(); return frames >= until }, 5000)
        }
        window.afterAnimating.disconnect(sample)
        compare(blankFrames, [])
        compare(replaced, [], "caps built anew")
    }
}
