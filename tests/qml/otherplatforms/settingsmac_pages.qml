import QtQuick
import QtTest
import QuorvelApp

// The Click Effects, Keystrokes, Hotkeys and Displays pages of the macOS settings panel, against the real settings
// store and a display service stand-in that keeps the service's rules. Runs with the interface platform set to
// macOS (its own ctest entry).
TestCase {
    id: testCase
    name: "SettingsWindowMacPages"
    width: 1400
    height: 1000
    visible: true
    when: windowShown

    property QtObject appController: QtObject {
        property bool settingsVisible: true
        signal settingsPageRequested(string pageId)
        function hideSettings() {}
    }

    // Enabled set, control display and the refusals as the display service has them; records every call.
    property QtObject displayManager: QtObject {
        property var screens: []
        property var enabledIds: []
        property string controlDisplayId: ""
        property var calls: []
        property int rebuilds: 0
        // Every accepted change publishes a new list, as the service's rebuild does.
        property var displays: []
        onDisplaysChanged: rebuilds += 1
        function publish() {
            displays = screens.map(s => ({
                id: s.id, displayName: s.name, resolution: s.resolution, scalePercent: s.scale,
                isPrimary: s.id === screens[0].id, isControl: s.id === controlDisplayId,
                enabled: enabledIds.indexOf(s.id) >= 0, canDisable: canDisableDisplay(s.id)
            }))
        }

        function connected(id) { return screens.some(s => s.id === id) }
        function canDisableDisplay(id) {
            return enabledIds.indexOf(id) >= 0 && enabledIds.filter(e => connected(e)).length > 1
        }
        function setDisplayEnabled(id, enabled) {
            calls = calls.concat([["setDisplayEnabled", id, enabled]])
            if (enabled && enabledIds.indexOf(id) < 0) {
                if (controlDisplayId === "")
                    controlDisplayId = id
                enabledIds = enabledIds.concat([id])
            } else if (!enabled && canDisableDisplay(id)) {
                if (controlDisplayId === id)
                    controlDisplayId = enabledIds.filter(e => e !== id && connected(e))[0]
                enabledIds = enabledIds.filter(e => e !== id)
            } else {
                return
            }
            publish()
        }
        function setControlDisplay(id) {
            calls = calls.concat([["setControlDisplay", id]])
            if (id === "" || enabledIds.indexOf(id) < 0 || id === controlDisplayId || !connected(id))
                return
            controlDisplayId = id
            publish()
        }
    }

    property var macPermissions: null
    property Item panel: null

    Component {
        id: panelComponent
        SettingsWindowMac {}
    }

    readonly property var twoScreens: [
        { id: "LEFT", name: "Studio Display", resolution: "2880 × 1800", scale: "200%" },
        { id: "RIGHT", name: "Side Monitor", resolution: "1920 × 1080", scale: "100%" }
    ]

    function init() {
        // Its ctest entry sets the interface platform (QUORVEL_UI_PLATFORM).
        verify(AppTheme.isMacOS, "the macOS panel's tests run with the interface platform set to macOS")
        settingsManager.resetDefaults()
        settingsManager.resetHotkeys()
        useScreens(twoScreens, ["LEFT", "RIGHT"], "LEFT")
        panel = createTemporaryObject(panelComponent, testCase, { x: 40, y: 40 })
        verify(panel)
        waitForRendering(panel)
    }

    function cleanup() {
        panel = null
        settingsManager.resetDefaults()
        settingsManager.resetHotkeys()
    }

    function useScreens(screens, enabled, control) {
        displayManager.screens = screens
        displayManager.enabledIds = enabled
        displayManager.controlDisplayId = control
        displayManager.publish()
        displayManager.calls = []
        displayManager.rebuilds = 0
    }

    function page() {
        return findChild(panel, "pageHost").item
    }

    function child(name, within) {
        const found = findChild(within || page(), name)
        verify(found, "no item named " + name)
        return found
    }

    function showPage(id) {
        mouseClick(findChild(panel, "nav_" + id))
        tryVerify(() => page() && page().objectName === id + "Page", 5000)
        waitForRendering(panel)
    }

    function dragTo(slider, end) {
        const track = findChild(slider, "track")
        const y = track.height / 2
        const x = end === "left" ? -40 : end === "right" ? track.width + 40 : track.width * end
        mousePress(track, track.width / 2, y)
        mouseMove(track, x, y)
        mouseRelease(track, x, y)
    }

    function knobFraction(slider) {
        const track = findChild(slider, "track")
        const knob = findChild(slider, "knob")
        return (knob.x + knob.width / 2) / track.width
    }

    // ---- Click Effects and Keystrokes ----

    function test_defaults_data() {
        return [
            { tag: "ripple size", page: "effects", slider: "rippleSizeSlider", text: "48 px", frac: 0.25 },
            { tag: "ripple duration", page: "effects", slider: "rippleDurationSlider", text: "550 ms",
              frac: 400 / 750 },
            { tag: "fade delay", page: "keys", slider: "fadeDelaySlider", text: "2000 ms", frac: 1 / 3 }
        ]
    }

    function test_defaults(data) {
        showPage(data.page)
        const slider = child(data.slider)
        compare(findChild(slider, "readout").text, data.text)
        fuzzyCompare(slider.frac, data.frac, 1e-9)
        fuzzyCompare(findChild(slider, "fill").width, findChild(slider, "track").width * data.frac, 1e-6)
    }

    function test_defaultSwitches_data() {
        return [
            { tag: "click ripple", page: "effects", name: "clickRippleSwitch", on: true },
            { tag: "clicks during recording", page: "effects", name: "clicksDuringRecordingSwitch", on: true },
            { tag: "keystroke display", page: "keys", name: "keystrokesSwitch", on: true },
            { tag: "modifier keys", page: "keys", name: "modifierKeysSwitch", on: true },
            { tag: "function keys", page: "keys", name: "functionKeysSwitch", on: true },
            { tag: "navigation keys", page: "keys", name: "navigationKeysSwitch", on: true },
            { tag: "alpha numeric keys", page: "keys", name: "alphaNumericKeysSwitch", on: false },
            { tag: "password privacy", page: "keys", name: "passwordPrivacySwitch", on: true }
        ]
    }

    // Each switch shows its setting, writes the opposite on a click and still follows a change made elsewhere.
    function test_defaultSwitches(data) {
        const properties = {
            clickRippleSwitch: "clickRippleEnabled", clicksDuringRecordingSwitch: "showClicksDuringRecording",
            keystrokesSwitch: "keystrokesEnabled", modifierKeysSwitch: "showModifierKeys",
            functionKeysSwitch: "showFunctionKeys", navigationKeysSwitch: "showNavigationKeys",
            alphaNumericKeysSwitch: "showAlphaNumericKeys", passwordPrivacySwitch: "muteKeystrokesInPasswordFields"
        }
        const property = properties[data.name]
        showPage(data.page)
        const sw = child(data.name)
        compare(sw.checked, data.on)
        compare(settingsManager[property], data.on)
        mouseClick(sw)
        compare(settingsManager[property], !data.on)
        compare(sw.checked, !data.on)
        const setter = "set" + property.charAt(0).toUpperCase() + property.slice(1)
        settingsManager[setter](data.on)
        compare(sw.checked, data.on)
    }

    // The store clamps; knob, fill and readout show what was stored, never the pointer.
    function test_clampedSliders_data() {
        return [
            { tag: "ripple duration at the left end", page: "effects", slider: "rippleDurationSlider", at: "left",
              property: "rippleDuration", stored: 200, text: "200 ms", frac: 50 / 750 },
            { tag: "ripple duration at the right end", page: "effects", slider: "rippleDurationSlider", at: "right",
              property: "rippleDuration", stored: 900, text: "900 ms", frac: 1 },
            { tag: "ripple size at the left end", page: "effects", slider: "rippleSizeSlider", at: "left",
              property: "rippleSize", stored: 24, text: "24 px", frac: 0 },
            { tag: "ripple size at the right end", page: "effects", slider: "rippleSizeSlider", at: "right",
              property: "rippleSize", stored: 120, text: "120 px", frac: 1 },
            { tag: "fade delay at the right end", page: "keys", slider: "fadeDelaySlider", at: "right",
              property: "keystrokeFadeMs", stored: 4000, text: "4000 ms", frac: 7 / 9 },
            { tag: "fade delay at the left end", page: "keys", slider: "fadeDelaySlider", at: "left",
              property: "keystrokeFadeMs", stored: 500, text: "500 ms", frac: 0 },
            { tag: "fade delay rounded mid-track", page: "keys", slider: "fadeDelaySlider", at: 0.5,
              property: "keystrokeFadeMs", stored: 2750, text: "2750 ms", frac: 0.5 }
        ]
    }

    function test_clampedSliders(data) {
        showPage(data.page)
        const slider = child(data.slider)
        dragTo(slider, data.at)
        tryCompare(settingsManager, data.property, data.stored, 5000)
        verify(Number.isInteger(settingsManager[data.property]))
        compare(findChild(slider, "readout").text, data.text)
        fuzzyCompare(slider.frac, data.frac, 1e-9)
        fuzzyCompare(findChild(slider, "fill").width, findChild(slider, "track").width * data.frac, 1e-6)
    }

    // Dragging into the clamped stretch while the clamp value is already stored sends no change.
    function test_clampedStretchSendsNothing_data() {
        return [
            { tag: "ripple duration", page: "effects", slider: "rippleDurationSlider", property: "rippleDuration",
              setter: "setRippleDuration", clamp: 200, at: 0.02 },
            { tag: "fade delay", page: "keys", slider: "fadeDelaySlider", property: "keystrokeFadeMs",
              setter: "setKeystrokeFadeMs", clamp: 4000, at: 0.95 }
        ]
    }

    function test_clampedStretchSendsNothing(data) {
        showPage(data.page)
        settingsManager[data.setter](data.clamp)
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: settingsManager, signalName: data.property + "Changed" })
        const slider = child(data.slider)
        const track = findChild(slider, "track")
        mousePress(track, track.width * data.at, track.height / 2)
        mouseMove(track, track.width * data.at + 2, track.height / 2)
        mouseRelease(track, track.width * data.at + 2, track.height / 2)
        compare(spy.count, 0)
        compare(settingsManager[data.property], data.clamp)
        spy.target = null
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Values the store accepts but the slider cannot produce: the knob rests at the nearer end, the readout is exact.
    function test_storedOutsideTheSlider_data() {
        return [
            { tag: "small ripple", page: "effects", slider: "rippleSizeSlider", setter: "setRippleSize",
              value: 20, text: "20 px", end: 0 },
            { tag: "long ripple", page: "effects", slider: "rippleDurationSlider", setter: "setRippleDuration",
              value: 1500, text: "1500 ms", end: 1 }
        ]
    }

    function test_storedOutsideTheSlider(data) {
        showPage(data.page)
        const slider = child(data.slider)
        settingsManager[data.setter](data.value)
        compare(findChild(slider, "readout").text, data.text)
        const track = findChild(slider, "track")
        const knob = findChild(slider, "knob")
        compare(knob.x, data.end === 0 ? 0 : track.width - knob.width)
    }

    function test_rowsAndDividers_data() {
        return [
            { tag: "click effects", page: "effects", title: "Click Effects",
              labels: ["Show click ripple", "Ripple size", "Ripple duration", "Show during recording"] },
            { tag: "keystrokes", page: "keys", title: "Keystrokes",
              labels: ["Enable keystroke HUD", "Modifier keys", "Function keys", "Navigation keys",
                       "Alpha numeric keys", "Password fields privacy", "Fade delay"] },
            { tag: "hotkeys", page: "hotkeys", title: "Hotkeys",
              labels: ["Open settings", "Cursor mode", "Spotlight", "Pen", "Arrow", "Rectangle",
                       "Clear annotations", "Quit"] }
        ]
    }

    // Rows in order; only the final one has no divider.
    function test_rowsAndDividers(data) {
        showPage(data.page)
        compare(child("pageTitle").text, data.title)
        const rows = []
        collect(page(), "rowLabel", rows)
        compare(rows.map(r => r.text), data.labels)
        const separators = []
        collect(page(), "rowSeparator", separators)
        compare(separators.map(s => s.visible), data.labels.map((l, i) => i < data.labels.length - 1))
    }

    function collect(item, name, out) {
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.objectName === name && out.indexOf(c) < 0)
                out.push(c)
            collect(c, name, out)
        }
        if (item.contentItem && item.contentItem !== item)
            collect(item.contentItem, name, out)
    }

    // ---- Hotkeys ----

    function test_hotkeyRows_data() {
        return [
            { tag: "defaults", set: {}, texts: { openSettings: "F6", cursor: "Option+1", spotlight: "Option+2",
              pen: "Option+3", arrow: "Option+4", rectangle: "Option+5", clear: "Cmd+Shift+K",
              quit: "Cmd+Shift+Q" } },
            { tag: "rebound before the page is built", set: { pen: "Ctrl+Alt+P", quit: "Win+Q", openSettings: "F7" },
              texts: { pen: "Cmd+Option+P", quit: "Cmd+Q", openSettings: "F7", clear: "Cmd+Shift+K" } }
        ]
    }

    function test_hotkeyRows(data) {
        for (const action in data.set)
            settingsManager.setHotkeyForAction(action, data.set[action])
        showPage("hotkeys")
        for (const action in data.texts)
            compare(child("hotkey_" + action).text, data.texts[action], action)
        // None of the other eight actions has a row.
        for (const action of ["toggleOverlay", "circle", "highlighter", "exitToCursor", "undo", "redo",
                              "captureRegion", "captureFullScreen"])
            verify(!findChild(page(), "hotkey_" + action), action)
    }

    // Labels are read when the page is built: a rebinding shows on the next visit, not while the page stays open.
    function test_hotkeyLabelsFollowRebuildsOnly() {
        showPage("hotkeys")
        compare(child("hotkey_pen").text, "Option+3")
        settingsManager.setHotkeyForAction("pen", "Ctrl+Shift+P")
        compare(child("hotkey_pen").text, "Option+3")
        appController.settingsPageRequested("hotkeys")
        compare(child("hotkey_pen").text, "Option+3")
        showPage("keys")
        showPage("hotkeys")
        compare(child("hotkey_pen").text, "Cmd+Shift+P")
    }

    // ---- Displays ----

    function displayRow(id) {
        return child("display_" + id)
    }

    function rowState(id) {
        const row = displayRow(id)
        return {
            role: child("roleText", row).text,
            on: child("enabledSwitch", row).checked,
            highlighted: child("controlButton", row).border.color === panel.macBlue,
            clickable: child("controlButtonArea", row).enabled
        }
    }

    function test_displayRows() {
        showPage("displays")
        compare(displayRow("LEFT").label, "Studio Display")
        compare(displayRow("LEFT").sub, "2880 × 1800  /  200%")
        compare(displayRow("RIGHT").sub, "1920 × 1080  /  100%")
        compare(displayRow("LEFT").last, false)
        compare(displayRow("RIGHT").last, true)
        compare(rowState("LEFT"), { role: "Control", on: true, highlighted: true, clickable: true })
        compare(rowState("RIGHT"), { role: "Use", on: true, highlighted: false, clickable: true })
    }

    // Every click goes to the display service; the rows then show the list it publishes.
    function test_displayClicks_data() {
        return [
            { tag: "turn off the control display", enabled: ["LEFT", "RIGHT"], control: "LEFT",
              click: ["LEFT", "enabledSwitch"], call: ["setDisplayEnabled", "LEFT", false],
              left: { role: "Use", on: false, highlighted: false, clickable: false },
              right: { role: "Control", on: true, highlighted: true, clickable: true } },
            { tag: "turn a display back on keeps the control display", enabled: ["RIGHT"], control: "RIGHT",
              click: ["LEFT", "enabledSwitch"], call: ["setDisplayEnabled", "LEFT", true],
              left: { role: "Use", on: true, highlighted: false, clickable: true },
              right: { role: "Control", on: true, highlighted: true, clickable: true } },
            { tag: "the last enabled display stays on", enabled: ["RIGHT"], control: "RIGHT",
              click: ["RIGHT", "enabledSwitch"], call: ["setDisplayEnabled", "RIGHT", false],
              left: { role: "Use", on: false, highlighted: false, clickable: false },
              right: { role: "Control", on: true, highlighted: true, clickable: true } },
            { tag: "choose the control display", enabled: ["LEFT", "RIGHT"], control: "LEFT",
              click: ["RIGHT", "controlButton"], call: ["setControlDisplay", "RIGHT"],
              left: { role: "Use", on: true, highlighted: false, clickable: true },
              right: { role: "Control", on: true, highlighted: true, clickable: true } },
            { tag: "the control display's button", enabled: ["LEFT", "RIGHT"], control: "LEFT",
              click: ["LEFT", "controlButton"], call: ["setControlDisplay", "LEFT"],
              left: { role: "Control", on: true, highlighted: true, clickable: true },
              right: { role: "Use", on: true, highlighted: false, clickable: true } },
            { tag: "a disabled display's button takes no click", enabled: ["LEFT"], control: "LEFT",
              click: ["RIGHT", "controlButton"], call: null,
              left: { role: "Control", on: true, highlighted: true, clickable: true },
              right: { role: "Use", on: false, highlighted: false, clickable: false } }
        ]
    }

    function test_displayClicks(data) {
        useScreens(twoScreens, data.enabled, data.control)
        showPage("displays")
        mouseClick(child(data.click[1], displayRow(data.click[0])))
        compare(displayManager.calls, data.call ? [data.call] : [])
        compare(rowState("LEFT"), data.left)
        compare(rowState("RIGHT"), data.right)
        // Nothing is ever shown apart from what the service publishes.
        compare(child("enabledSwitch", displayRow("RIGHT")).checked,
                displayManager.enabledIds.indexOf("RIGHT") >= 0)
    }

    function test_singleDisplay() {
        useScreens([twoScreens[0]], ["LEFT"], "LEFT")
        showPage("displays")
        mouseClick(child("enabledSwitch", displayRow("LEFT")))
        compare(displayManager.rebuilds, 0)
        compare(rowState("LEFT"), { role: "Control", on: true, highlighted: true, clickable: true })
        compare(displayRow("LEFT").last, true)
    }

    // A screen plugged in or removed while the page is shown comes and goes with the list.
    function test_listChangesWhileShown() {
        useScreens([twoScreens[0]], ["LEFT"], "LEFT")
        showPage("displays")
        const card = child("displaysCard")
        const oneRow = card.height
        displayManager.screens = twoScreens
        displayManager.publish()
        tryVerify(() => findChild(page(), "display_RIGHT"), 5000)
        tryVerify(() => card.height > oneRow, 5000)
        compare(rowState("RIGHT"), { role: "Use", on: false, highlighted: false, clickable: false })
        displayManager.screens = []
        displayManager.publish()
        tryCompare(card, "height", 0, 5000)
        compare(child("pageTitle").text, "Displays")
    }
}
