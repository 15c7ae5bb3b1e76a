import QtQuick
import QtTest
import QuorvelApp

// The Windows settings panel against the real settings store, with small stand-ins for the controller, the display
// model and the hotkey service. Runs with the interface platform set to Windows (its own ctest entry).
TestCase {
    id: testCase
    name: "SettingsWindowWindows"
    width: 1600
    height: 1100
    visible: true
    when: windowShown

    property QtObject appController: QtObject {
        property bool settingsVisible: true
        property int hideCalls: 0
        signal settingsPageRequested(string pageId)
        function hideSettings() { hideCalls += 1 }
    }

    property QtObject displayManager: QtObject {
        property var calls: []
        function resetDisplayDefaults() {
            // What the store and the panel looked like when the display reset ran.
            calls.push({ uiScale: settingsManager.uiScale, confirmOpen: testCase.panel.resetConfirmVisible })
        }
    }

    property QtObject hotkeyManager: QtObject {
        property int hotkeyConflictRevision: 0
        property bool suspended: false
        property var conflicts: []
        function setHotkeysSuspended(value) { suspended = value }
        function hotkeyHasConflict(action) { return conflicts.indexOf(action) >= 0 }
    }

    property Item panel: null

    Component {
        id: panelComponent
        SettingsWindow {}
    }

    Component {
        id: sliderComponent
        SettingsWindow.SmSlider { width: 300 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        // Its ctest entry sets the interface platform (QUORVEL_UI_PLATFORM).
        verify(AppTheme.isWindows, "the Windows panel's tests run with the interface platform set to Windows")
        settingsManager.resetDefaults()
        appController.hideCalls = 0
        displayManager.calls = []
        hotkeyManager.conflicts = []
        hotkeyManager.suspended = false
        panel = createTemporaryObject(panelComponent, testCase, { x: 20, y: 20 })
        verify(panel)
        settle()
    }

    function cleanup() {
        panel = null
        settingsManager.resetDefaults()
    }

    // Positioners lay out before the next frame: wait for it before clicking what they place.
    function settle() {
        waitForRendering(panel)
        tryVerify(() => child("genCol").children[2].height > 0, 5000)
    }

    function child(name, parent) {
        const found = findChild(parent || panel, name)
        verify(found, "no item " + name)
        return found
    }

    // ---- Frame and navigation

    function test_frameSizes_data() {
        return [
            { tag: "90%", scale: 0.9, w: 882, h: 594, title: 34, sidebar: 198, switchW: 34, switchH: 18, knob: 14,
              slotX: 219, rowH: 43 },
            { tag: "100%", scale: 1.0, w: 980, h: 660, title: 38, sidebar: 220, switchW: 38, switchH: 20, knob: 16,
              slotX: 244, rowH: 48 },
            { tag: "120% (default)", scale: 1.2, w: 1176, h: 792, title: 46, sidebar: 264, switchW: 46, switchH: 24,
              knob: 19, slotX: 293, rowH: 58 },
            { tag: "135%", scale: 1.35, w: 1323, h: 891, title: 51, sidebar: 297, switchW: 51, switchH: 27, knob: 22,
              slotX: 330, rowH: 65 },
            { tag: "150%", scale: 1.5, w: 1470, h: 990, title: 57, sidebar: 330, switchW: 57, switchH: 30, knob: 24,
              slotX: 366, rowH: 72 }
        ]
    }

    function test_frameSizes(data) {
        settingsManager.setUiScale(data.scale)
        compare(panel.width, data.w)
        compare(panel.height, data.h)
        compare(child("titleBar").height, data.title)
        compare(child("sidebar").width, data.sidebar)

        // "Show in taskbar" has no sub-text, so its row is exactly the minimum height.
        const sw = child("showInTaskbarSwitch")
        compare(sw.width, data.switchW)
        compare(sw.height, data.switchH)
        compare(child("switchKnob", sw).width, data.knob)
        const slot = sw.parent
        const row = slot.parent
        compare(row.height, data.rowH)
        compare(slot.mapToItem(row, 0, 0).x, data.slotX)
        // The 20 px switch fills the 20 px slot, so it is centred in the row.
        compare(Math.round(sw.mapToItem(row, 0, 0).y), Math.round((data.rowH - data.switchH) / 2))
    }

    function test_pageRequests_data() {
        return [
            { tag: "displays", id: "displays", page: 7 },
            { tag: "portal off Linux still selects its page", id: "portal", page: 8 },
            { tag: "general", id: "general", page: 0 },
            { tag: "unknown id", id: "permissions", page: 2 },
            { tag: "empty id", id: "", page: 2 },
            { tag: "ids are case-sensitive", id: "Displays", page: 2 }
        ]
    }

    function test_pageRequests(data) {
        panel.currentPage = 2
        appController.settingsPageRequested(data.id)
        compare(panel.currentPage, data.page)
        compare(child("pageStack").currentIndex, data.page)
    }

    function test_sidebarRows() {
        const shown = ["general", "spotlight", "drawing", "effects", "keys", "capture", "hotkeys", "displays"]
        for (const id of shown)
            verify(child("section_" + id).visible, id)
        const portal = child("section_portal")
        verify(!portal.visible)
        compare(portal.height, 0)

        mouseClick(child("section_hotkeys"))
        compare(panel.currentPage, 6)
        verify(child("sectionMarker", child("section_hotkeys")).visible)
        verify(!child("sectionMarker", child("section_general")).visible)
        // Clicking the active row again keeps it.
        mouseClick(child("section_hotkeys"))
        compare(panel.currentPage, 6)

        // Below the last row lies the footer's free space, not the portal row.
        const displays = child("section_displays")
        mouseClick(displays, displays.width / 2, displays.height + 3)
        compare(panel.currentPage, 6)
    }

    function test_footerShowsApplicationVersion() {
        compare(child("versionText").text, "Quorvel v" + Qt.application.version)
    }

    function test_closeButton() {
        const close = child("closeButton")
        mouseMove(close, close.width / 2, close.height / 2)
        tryVerify(() => Qt.colorEqual(child("closePlate").color, "#C42B1C"), 5000)
        verify(Qt.colorEqual(child("closeGlyph").color, "#FFFFFF"))
        mouseClick(close)
        compare(appController.hideCalls, 1)
    }

    // Drags of the title bar keep the whole panel inside its parent; the caption glyphs and other buttons never drag.
    function test_titleDrag_data() {
        return [
            { tag: "inside", from: "titleDragArea", button: Qt.LeftButton, dx: 100, dy: 50, x: null, y: null },
            { tag: "past bottom right", from: "titleDragArea", button: Qt.LeftButton, dx: 2000, dy: 2000,
              x: 1600 - 1176, y: 1100 - 792 },
            { tag: "past top left", from: "titleDragArea", button: Qt.LeftButton, dx: -500, dy: -500, x: 0, y: 0 },
            { tag: "right button", from: "titleDragArea", button: Qt.RightButton, dx: 100, dy: 50, x: 20, y: 20 },
            { tag: "minimise glyph", from: "minimise", button: Qt.LeftButton, dx: 100, dy: 50, x: 20, y: 20 }
        ]
    }

    function test_titleDrag(data) {
        const bar = child("titleBar")
        // The minimise glyph is the first of the three caption buttons, 120 px from the bar's right edge. The
        // pointer is driven in the test's coordinates, since the bar moves with the panel.
        const start = bar.mapToItem(testCase, data.from === "minimise" ? bar.width - AppTheme.px(100) : AppTheme.px(300),
                                    bar.height / 2)
        mousePress(testCase, start.x, start.y, data.button)
        for (let step = 1; step <= 10; ++step)
            mouseMove(testCase, start.x + data.dx * step / 10, start.y + data.dy * step / 10, -1, data.button)
        mouseRelease(testCase, start.x + data.dx, start.y + data.dy, data.button)
        if (data.x === null) {
            // The panel follows the pointer once the move passed the drag threshold.
            verify(panel.x > 20 && panel.x <= 20 + data.dx, panel.x)
            verify(panel.y > 20 && panel.y <= 20 + data.dy, panel.y)
            return
        }
        compare(panel.x, data.x)
        compare(panel.y, data.y)
    }

    // Presses and wheel turns on the panel's empty parts end at the panel.
    function test_panelSwallowsStrayInput() {
        const below = createTemporaryQmlObject("import QtQuick; MouseArea { anchors.fill: parent; z: -1; "
                                               + "acceptedButtons: Qt.AllButtons; property int hits: 0; "
                                               + "onPressed: hits += 1; onWheel: hits += 1 }", testCase)
        const footer = child("sidebarFooter")
        mouseClick(footer)
        mouseClick(child("titleBar"), AppTheme.px(300), 5, Qt.RightButton)
        mouseWheel(footer, 5, 5, 0, -120)
        compare(below.hits, 0)
        compare(appController.hideCalls, 0)
    }

    // ---- Controls

    // A controlled switch shows the stored value, whoever changed it; a click only asks the store.
    function test_switchFollowsStore_data() {
        return [
            { tag: "start with the system", name: "launchAtLoginSwitch", prop: "launchAtLogin",
              setter: "setLaunchAtLogin" },
            { tag: "start minimised", name: "startMinimizedSwitch", prop: "startMinimized",
              setter: "setStartMinimized" },
            { tag: "taskbar", name: "showInTaskbarSwitch", prop: "showInTaskbar", setter: "setShowInTaskbar" },
            { tag: "always show controls", name: "alwaysShowControlsSwitch", prop: "overlayControlsAlwaysVisible",
              setter: "setOverlayControlsAlwaysVisible" }
        ]
    }

    function test_switchFollowsStore(data) {
        const sw = child(data.name)
        const stored = settingsManager[data.prop]
        compare(sw.checked, stored)

        // A change made elsewhere (the tray, another page) shows at once.
        settingsManager[data.setter](!stored)
        compare(sw.checked, !stored)

        // A click asks for the opposite and shows what the store took.
        scrollTo(sw)
        mouseClick(sw)
        compare(settingsManager[data.prop], stored)
        compare(sw.checked, stored)

        // So does the reset of all settings.
        settingsManager[data.setter](!stored)
        settingsManager.resetDefaults()
        compare(sw.checked, settingsManager[data.prop])
    }

    function test_freshStoreDefaults() {
        verify(!child("launchAtLoginSwitch").checked)
        verify(!child("startMinimizedSwitch").checked)
        verify(!child("showInTaskbarSwitch").checked)
        compare(child("alwaysShowControlsSwitch").checked, settingsManager.overlayControlsAlwaysVisible)
        verify(child("sizeChip_120").active)
        verify(child("themeChip_2").active)
        verify(child("langChip_en").isActive)
    }

    function test_unconnectedSwitchesKeepTheirLook_data() {
        return [ { tag: "pause when sharing" }, { tag: "analytics" }, { tag: "crash reports" } ]
    }

    function test_unconnectedSwitchesKeepTheirLook(data) {
        const names = { "pause when sharing": "pauseWhenSharingSwitch", "analytics": "sendAnalyticsSwitch",
                        "crash reports": "sendCrashReportsSwitch" }
        const sw = child(names[data.tag])
        const spy = createTemporaryObject(spyComponent, testCase, { target: sw, signalName: "toggled" })
        verify(!sw.checked)
        scrollTo(sw)
        mouseClick(sw)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], true)
        verify(!sw.checked)
    }

    function test_sizeChips() {
        settingsManager.setUiScale(1.1)
        for (const v of [90, 100, 120, 135, 150])
            verify(!child("sizeChip_" + v).active, v)
        scrollTo(child("sizeChip_100"))
        mouseClick(child("sizeChip_100"))
        compare(settingsManager.uiScale, 1.0)
        verify(child("sizeChip_100").active)
        compare(panel.width, 980)
    }

    function test_themeChips() {
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: settingsManager, signalName: "windowsThemeChanged" })
        scrollTo(child("themeChip_1"))
        mouseClick(child("themeChip_1"))
        compare(settingsManager.windowsTheme, 1)
        verify(!AppTheme.winIsDark)
        verify(Qt.colorEqual(panel.color, "#F5F3F3F3"))
        // The active chip again writes nothing.
        scrollTo(child("themeChip_1"))
        mouseClick(child("themeChip_1"))
        compare(spy.count, 1)
        scrollTo(child("themeChip_0"))
        mouseClick(child("themeChip_0"))
        verify(AppTheme.winIsDark)
        verify(child("themeChip_0").active)
        verify(!child("themeChip_1").active)
    }

    function test_sliderReadout_data() {
        return [
            { tag: "integer, half up", from: 60, to: 400, decimals: 0, suffix: " px", value: 240.5, text: "241 px",
              frac: 180.5 / 340 },
            { tag: "two decimals of zero", from: 0, to: 1, decimals: 2, suffix: "", value: 0, text: "0.00", frac: 0 },
            { tag: "two decimals of a half", from: 0, to: 1, decimals: 2, suffix: " s", value: 0.5, text: "0.50 s",
              frac: 0.5 },
            { tag: "binary fraction", from: 0, to: 1, decimals: 2, suffix: "", value: 0.15, text: "0.15",
              frac: 0.15 },
            { tag: "no suffix", from: 0, to: 10, decimals: 0, suffix: "", value: 7, text: "7", frac: 0.7 },
            { tag: "empty range", from: 5, to: 5, decimals: 0, suffix: "", value: 5, text: "5", frac: 0 }
        ]
    }

    function test_sliderReadout(data) {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { from: data.from, to: data.to, decimals: data.decimals,
                                               suffix: data.suffix, value: data.value })
        compare(child("readout", slider).text, data.text)
        fuzzyCompare(slider.frac, data.frac, 1e-9)
        fuzzyCompare(child("sliderFill", slider).width, data.frac * child("track", slider).width, 1e-6)
    }

    // The slider reports the pointer's place over the whole track and never moves by itself.
    function test_sliderPointer_data() {
        return [
            { tag: "left edge", from: 60, to: 400, at: 0, past: -50, expected: 60 },
            { tag: "right edge", from: 60, to: 400, at: 1, past: 50, expected: 400 },
            { tag: "middle", from: 60, to: 400, at: 0.5, past: 0, expected: 230 },
            { tag: "reversed range still maps", from: 10, to: 0, at: 0.5, past: 0, expected: 5 }
        ]
    }

    function test_sliderPointer(data) {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { from: data.from, to: data.to, value: data.from })
        const spy = createTemporaryObject(spyComponent, testCase, { target: slider, signalName: "moved" })
        const track = child("track", slider)
        const x = Math.min(track.width - 1e-3, data.at * track.width)
        mousePress(track, data.at === 1 ? track.width - 1 : x, track.height / 2)
        mouseMove(track, x + data.past, track.height / 2)
        mouseRelease(track, x + data.past, track.height / 2)
        verify(spy.count >= 1)
        fuzzyCompare(spy.signalArguments[spy.count - 1][0], data.expected, Math.abs(data.to - data.from) / 100)
        if (data.past !== 0)
            compare(spy.signalArguments[spy.count - 1][0], data.expected)
        compare(slider.value, data.from)
    }

    // ---- Hotkey texts and capture

    function test_hotkeyTexts() {
        settingsManager.setHotkeyForAction("undo", "ctrl+shift+z")
        compare(panel.hotkeyParts("undo"), ["Ctrl", "Shift", "Z"])
        compare(panel.hotkeyParts("notAnAction"), [])
        compare(panel.displayShortcut(""), "")
        compare(panel.displayShortcut("Ctrl+Win+K"), "Ctrl+Win+K")
        compare(panel.displayKeyPart("Win"), "Win")
    }

    function test_conflictFollowsRegistration() {
        const probe = createTemporaryQmlObject("import QtQuick; QtObject { property var panel; "
                                               + "readonly property bool conflict: panel ? panel.hasHotkeyConflict('pen') : false }",
                                               testCase)
        probe.panel = panel
        verify(!probe.conflict)
        hotkeyManager.conflicts = ["pen"]
        hotkeyManager.hotkeyConflictRevision += 1
        verify(probe.conflict)
        compare(panel.hasHotkeyConflict("arrow"), false)
    }

    function openCapture(action, label) {
        panel.startHotkeyCapture(action, label)
        verify(child("hotkeyCaptureOverlay").visible)
        tryVerify(() => child("hotkeyCaptureFocus").activeFocus, 5000)
    }

    function test_captureKeys_data() {
        const shift = Qt.ShiftModifier
        return [
            { tag: "letters are upper case, Shift is a piece", start: "Alt+3",
              keys: [[Qt.Key_A, shift]], value: "Shift+A", open: true },
            { tag: "modifiers in their fixed order", start: "Alt+3",
              keys: [[Qt.Key_K, Qt.MetaModifier | shift | Qt.AltModifier | Qt.ControlModifier]],
              value: "Ctrl+Alt+Shift+Win+K", open: true },
            { tag: "a modifier alone changes nothing", start: "Alt+3",
              keys: [[Qt.Key_Control, Qt.ControlModifier], [Qt.Key_Shift, shift]], value: "Alt+3", open: true },
            { tag: "keys without a name are swallowed", start: "Alt+3",
              keys: [[Qt.Key_Return, 0], [Qt.Key_Enter, Qt.KeypadModifier], [Qt.Key_Space, 0], [Qt.Key_Tab, 0],
                     [Qt.Key_Backspace, 0], [Qt.Key_Delete, 0], [Qt.Key_Left, 0], [Qt.Key_Comma, 0],
                     [Qt.Key_F25, 0]],
              value: "Alt+3", open: true },
            { tag: "F24 is captured", start: "Alt+3", keys: [[Qt.Key_F24, 0]], value: "F24", open: true },
            { tag: "keypad digit is the digit", start: "Alt+3", keys: [[Qt.Key_5, Qt.KeypadModifier]], value: "5",
              open: true },
            { tag: "Escape is captured first", start: "Alt+3", keys: [[Qt.Key_Escape, 0]], value: "Esc",
              open: true },
            { tag: "a second Escape closes", start: "Alt+3", keys: [[Qt.Key_Escape, 0], [Qt.Key_Escape, 0]],
              value: "Esc", open: false },
            { tag: "Shift+Escape is captured while the value is not Esc", start: "Alt+3",
              keys: [[Qt.Key_Escape, shift]], value: "Shift+Esc", open: true },
            { tag: "Shift+Escape closes while the value is Esc", start: "Esc", keys: [[Qt.Key_Escape, shift]],
              value: "Esc", open: false }
        ]
    }

    function test_captureKeys(data) {
        settingsManager.setHotkeyForAction("pen", data.start)
        const revision = settingsManager.hotkeysRevision
        openCapture("pen", "Pen")
        compare(panel.hotkeyCaptureValue, data.start)
        for (const k of data.keys) {
            keyPress(k[0], k[1])
            keyRelease(k[0], k[1])
        }
        compare(panel.hotkeyCaptureValue, data.value)
        compare(child("hotkeyCaptureOverlay").visible, data.open)
        // No key saves.
        compare(settingsManager.hotkeyForAction("pen"), data.start)
        compare(settingsManager.hotkeysRevision, revision)
    }

    function test_captureClose_data() {
        return [
            { tag: "save a new sequence", key: Qt.Key_K, mods: Qt.ControlModifier, close: "saveMA",
              stored: "Ctrl+K", revisions: 1 },
            { tag: "save Escape", key: Qt.Key_Escape, mods: 0, close: "saveMA", stored: "Esc", revisions: 1 },
            { tag: "save unchanged", key: Qt.Key_Return, mods: 0, close: "saveMA", stored: "Alt+3", revisions: 0 },
            { tag: "cancel", key: Qt.Key_K, mods: Qt.ControlModifier, close: "cancelMA", stored: "Alt+3",
              revisions: 0 },
            { tag: "click on the dim area", key: Qt.Key_K, mods: Qt.ControlModifier, close: "hotkeyCaptureDimArea",
              stored: "Alt+3", revisions: 0 },
            { tag: "click on the card's label", key: Qt.Key_K, mods: Qt.ControlModifier,
              close: "hotkeyCaptureLabelText", stored: "Alt+3", revisions: 0 }
        ]
    }

    function test_captureClose(data) {
        settingsManager.setHotkeyForAction("pen", "Alt+3")
        const revision = settingsManager.hotkeysRevision
        openCapture("pen", "Pen")
        compare(child("hotkeyCaptureLabelText").text, "Pen")
        keyClick(data.key, data.mods)
        const target = child(data.close)
        mouseClick(target, data.close === "hotkeyCaptureDimArea" ? 5 : target.width / 2,
                   data.close === "hotkeyCaptureDimArea" ? 5 : target.height / 2)
        compare(panel.hotkeyCaptureAction, "")
        verify(!child("hotkeyCaptureOverlay").visible)
        compare(settingsManager.hotkeyForAction("pen"), data.stored)
        compare(settingsManager.hotkeysRevision, revision + data.revisions)
    }

    function test_captureWithoutSequence() {
        const revision = settingsManager.hotkeysRevision
        openCapture("notAnAction", "Nothing")
        const valueText = child("hotkeyCaptureValueText")
        compare(valueText.text, "Press shortcut")
        verify(Qt.colorEqual(valueText.color, AppTheme.winTextDim))
        mouseClick(child("saveMA"))
        verify(!child("hotkeyCaptureOverlay").visible)
        compare(settingsManager.hotkeysRevision, revision)
    }

    // The overlay lies over everything, the sidebar and the close button included.
    function test_captureCoversPanel() {
        openCapture("pen", "Pen")
        mouseClick(child("closeButton"))
        compare(appController.hideCalls, 0)
        verify(!child("hotkeyCaptureOverlay").visible)
    }

    // Global hotkeys rest while a combination is being captured in the shown panel, and only then.
    function test_hotkeysSuspendedWhileCapturing() {
        verify(!hotkeyManager.suspended)
        openCapture("pen", "Pen")
        verify(hotkeyManager.suspended)
        keyClick(Qt.Key_J, Qt.ControlModifier)

        // Hiding the panel gives the hotkeys back and keeps what was captured.
        panel.visible = false
        verify(!hotkeyManager.suspended)
        panel.visible = true
        verify(hotkeyManager.suspended)
        compare(panel.hotkeyCaptureValue, "Ctrl+J")
        tryVerify(() => child("hotkeyCaptureFocus").activeFocus, 5000)
        keyClick(Qt.Key_L, Qt.ControlModifier)
        compare(panel.hotkeyCaptureValue, "Ctrl+L")

        mouseClick(child("cancelMA"))
        verify(!hotkeyManager.suspended)
    }

    function test_normalizedColor_data() {
        return [
            { tag: "undefined", value: undefined, text: "" },
            { tag: "null", value: null, text: "" },
            { tag: "empty", value: "", text: "" },
            { tag: "zero", value: 0, text: "" },
            { tag: "upper-case text", value: "#F4A65A", text: "#f4a65a" },
            { tag: "colour value", value: Qt.rgba(0xF4 / 255, 0xA6 / 255, 0x5A / 255, 1), text: "#f4a65a" }
        ]
    }

    function test_normalizedColor(data) {
        compare(panel.normalizedColor(data.value), data.text)
    }

    // ---- Reset-all confirmation

    // Scrolls the General page so that the item is inside its view.
    function scrollTo(item) {
        const page = child("generalPage")
        const at = item.mapToItem(page.contentItem, 0, 0)
        page.contentY = Math.max(0, Math.min(at.y - 20, page.contentHeight - page.height))
    }

    function openResetConfirmation() {
        scrollTo(child("resetAllButton"))
        mouseClick(child("resetAllButton"))
        verify(child("resetConfirmOverlay").visible)
        tryVerify(() => child("resetConfirmFocus").activeFocus, 5000)
    }

    function test_resetByKeys_data() {
        return [
            { tag: "Escape cancels", key: Qt.Key_Escape, mods: 0, reset: false },
            { tag: "Return resets", key: Qt.Key_Return, mods: 0, reset: true },
            { tag: "keypad Enter resets", key: Qt.Key_Enter, mods: Qt.KeypadModifier, reset: true }
        ]
    }

    function test_resetByKeys(data) {
        settingsManager.setFirstRunDone(true)
        settingsManager.setUiScale(1.5)
        settingsManager.setShowInTaskbar(true)
        openResetConfirmation()
        keyClick(data.key, data.mods)
        verify(!panel.resetConfirmVisible)
        compare(settingsManager.uiScale, data.reset ? 1.2 : 1.5)
        compare(child("showInTaskbarSwitch").checked, !data.reset)
        compare(displayManager.calls.length, data.reset ? 1 : 0)
        // The welcome status survives.
        verify(settingsManager.firstRunDone)
    }

    // The store is reset first (it drops the displays group), the display defaults are written after it, and the
    // confirmation closes last.
    function test_resetOrder() {
        settingsManager.setUiScale(1.5)
        openResetConfirmation()
        mouseClick(child("resetConfirmMA"))
        compare(displayManager.calls.length, 1)
        compare(displayManager.calls[0].uiScale, 1.2)
        compare(displayManager.calls[0].confirmOpen, true)
        verify(!child("resetConfirmOverlay").visible)
    }

    function test_resetClicks_data() {
        return [
            { tag: "card body does nothing", target: "resetConfirmCard", button: Qt.LeftButton, open: true },
            { tag: "right press on the card does nothing", target: "resetConfirmCard", button: Qt.RightButton,
              open: true },
            { tag: "dim area closes", target: "resetOutsideArea", button: Qt.LeftButton, open: false },
            { tag: "close button under the dim closes only the confirmation", target: "closeButton",
              button: Qt.LeftButton, open: false },
            { tag: "cancel closes", target: "resetCancelMA", button: Qt.LeftButton, open: false }
        ]
    }

    function test_resetClicks(data) {
        settingsManager.setUiScale(1.5)
        openResetConfirmation()
        const target = child(data.target)
        const atCorner = data.target === "resetOutsideArea" || data.target === "resetConfirmCard"
        mouseClick(target, atCorner ? 5 : target.width / 2, atCorner ? 5 : target.height / 2, data.button)
        compare(panel.resetConfirmVisible, data.open)
        compare(settingsManager.uiScale, 1.5)
        compare(displayManager.calls.length, 0)
        compare(appController.hideCalls, 0)
    }

    function test_resetSurvivesHiding() {
        openResetConfirmation()
        panel.visible = false
        verify(panel.resetConfirmVisible)
        panel.visible = true
        verify(child("resetConfirmOverlay").visible)
        tryVerify(() => child("resetConfirmFocus").activeFocus, 5000)
        tryCompare(child("resetConfirmCard"), "opacity", 1.0, 5000)
    }

    function test_resetHintSize_data() {
        return [ { tag: "100%", scale: 1.0, size: 11 }, { tag: "120%", scale: 1.2, size: 13 } ]
    }

    function test_resetHintSize(data) {
        settingsManager.setUiScale(data.scale)
        compare(child("resetHint").font.pixelSize, data.size)
    }

    // ---- Language picker

    function openPicker() {
        scrollTo(child("langKebabBtn"))
        mouseClick(child("langKebabBtn"))
        const popup = child("langPickerPopup")
        tryVerify(() => popup.opened, 5000)
        tryVerify(() => child("langSearchField", popup.contentItem).activeFocus, 5000)
        return popup
    }

    function codes(list) {
        return list.map(entry => entry.code)
    }

    function test_pickerFilter_data() {
        return [
            { tag: "empty", query: "", codes: null },
            { tag: "only spaces", query: "   ", codes: null },
            { tag: "trimmed", query: " jap ", codes: ["ja"] },
            { tag: "code in capitals", query: "ZH", codes: ["zh-CN"] },
            { tag: "native script", query: "中文", codes: ["zh-CN"] },
            { tag: "hyphen of the codes", query: "-", codes: ["zh-CN", "pt-BR"] },
            { tag: "store order kept", query: "an", codes: ["ja", "ko", "fr", "es", "de", "ru", "it", "nl"] },
            { tag: "no accent folding", query: "francais", codes: [] },
            { tag: "capitals with accent", query: "FRANÇAIS", codes: ["fr"] },
            { tag: "nothing matches", query: "xyz", codes: [] }
        ]
    }

    function test_pickerFilter(data) {
        const popup = openPicker()
        const all = codes(settingsManager.availableLanguages())
        const heightBefore = popup.height
        child("langSearchField", popup.contentItem).text = data.query
        compare(codes(popup.filteredList), data.codes === null ? all : data.codes)
        compare(child("langListView", popup.contentItem).count, data.codes === null ? 15 : data.codes.length)
        compare(popup.height, heightBefore)
        popup.close()
    }

    function test_pickerKeysAndReopen() {
        let popup = openPicker()
        keyClick(Qt.Key_D)
        keyClick(Qt.Key_E)
        compare(codes(popup.filteredList), ["de", "nl"])
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible, 5000)
        compare(settingsManager.language, "en")

        popup = openPicker()
        const field = child("langSearchField", popup.contentItem)
        compare(field.text, "")
        compare(popup.filteredList.length, 15)
        verify(field.activeFocus)
        popup.close()
    }

    function test_pickerChoose() {
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: settingsManager, signalName: "languageChanged" })
        let popup = openPicker()
        const list = child("langListView", popup.contentItem)
        child("langSearchField", popup.contentItem).text = "fr"
        waitForRendering(list)
        mouseClick(child("langItem_fr", list))
        tryVerify(() => !popup.visible, 5000)
        compare(settingsManager.language, "fr")
        compare(spy.count, 1)
        for (const code of ["en", "zh-CN", "ja", "vi"])
            verify(!child("langChip_" + code).isActive, code)

        // A row of a coming language ignores clicks and keeps the popup open.
        popup = openPicker()
        child("langSearchField", popup.contentItem).text = "ital"
        waitForRendering(list)
        const italian = child("langItem_it", list)
        verify(child("langSoon", italian).visible)
        mouseClick(italian)
        verify(popup.visible)
        compare(settingsManager.language, "fr")

        // The marked row writes nothing but still closes.
        child("langSearchField", popup.contentItem).text = "fran"
        waitForRendering(list)
        const french = child("langItem_fr", list)
        verify(child("langCheck", french).visible)
        mouseClick(french)
        tryVerify(() => !popup.visible, 5000)
        compare(spy.count, 1)

        scrollTo(child("langChip_en"))
        mouseClick(child("langChip_en"))
        compare(settingsManager.language, "en")
        verify(child("langChip_en").isActive)
        compare(spy.count, 2)
    }

    function test_pickerGeometry_data() {
        return [ { tag: "100%", scale: 1.0, w: 264, h: 303, gap: 6 }, { tag: "150%", scale: 1.5, w: 396, h: 454,
                                                                          gap: 9 } ]
    }

    function test_pickerGeometry(data) {
        settingsManager.setUiScale(data.scale)
        settle()
        const popup = openPicker()
        const button = child("langKebabBtn")
        compare(popup.width, data.w)
        tryCompare(popup, "height", data.h, 5000)
        compare(popup.x + popup.width, button.width)
        compare(popup.y + popup.height, -data.gap)
        popup.close()
    }
}
