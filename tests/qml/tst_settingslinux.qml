import QtQuick
import QtTest
import QuorvelApp

// The Linux preferences panel against the real settings store and small stand-ins for the controller, the display
// service and the hotkey service.
TestCase {
    id: testCase
    name: "SettingsWindowLinux"
    when: windowShown
    visible: true
    width: 900
    height: 820

    property QtObject appController: QtObject {
        signal settingsPageRequested(string pageId)
        property string currentTool: "cursor"
        property string currentPenColor: "#F4C24A"
        property int hideCalls: 0
        property int folderChoices: 0
        property var toolCalls: []
        property bool linuxUsesX11Backend: true
        property string linuxCapabilitySummary: "X11 session: global hotkeys, click-through and keystrokes work."
        property bool linuxHotkeysAvailable: true
        property bool linuxInputVisualizationAvailable: true
        property bool linuxClickThroughAvailable: true
        property bool linuxPortalRequired: false
        function hideSettings() { hideCalls++ }
        function setTool(tool) { toolCalls = toolCalls.concat([tool]); currentTool = tool }
        function setCurrentPenColor(color) { currentPenColor = color }
        function chooseSaveFolder() { folderChoices++ }
        // The keyboard as the desktop sees it: who took it and how often it was handed back.
        property int keyboardTakes: 0
        property int keyboardReturns: 0
        function takeKeyboard(window) { keyboardTakes++; window.requestActivate() }
        function returnKeyboard() { keyboardReturns++ }
    }

    // Keeps the display service's rules: disabling needs another enabled display, enabling with no control display
    // makes the display the control one; every accepted change publishes a new list.
    property QtObject displayManager: QtObject {
        property var records: []
        property string controlDisplayId: ""
        property var displays: []
        property int refusals: 0
        function publish() {
            displays = records.map(r => Object.assign({}, r, { isControl: r.id === controlDisplayId }))
        }
        function load(list, control) {
            records = list
            controlDisplayId = control
            publish()
        }
        function setDisplayEnabled(id, enabled) {
            const record = records.find(r => r.id === id)
            if (!record || record.enabled === enabled)
                return
            if (!enabled && records.filter(r => r.enabled).length < 2) {
                refusals++
                return
            }
            record.enabled = enabled
            if (enabled && controlDisplayId === "")
                controlDisplayId = id
            if (!enabled && controlDisplayId === id)
                controlDisplayId = records.find(r => r.enabled).id
            publish()
        }
    }

    property QtObject hotkeyManager: QtObject {
        property int hotkeyConflictRevision: 0
        // Not a notifying property: like the real service, only the revision announces a new registration.
        readonly property var registration: ({ conflicts: [] })
        property bool hotkeysSuspended: false
        property var suspendCalls: []
        function hotkeyHasConflict(action) { return registration.conflicts.indexOf(action) >= 0 }
        function setHotkeysSuspended(suspended) {
            suspendCalls = suspendCalls.concat([suspended])
            hotkeysSuspended = suspended
        }
    }

    Component {
        id: panelComponent
        SettingsWindowLinux { }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    // Spies on the settings store live as long as the test case, so no destroyed spy stays connected to it.
    SignalSpy {
        id: storeSpy
    }

    function spyOnStore(signalName) {
        storeSpy.target = settingsManager
        storeSpy.signalName = signalName
        storeSpy.clear()
        return storeSpy
    }

    function cleanup() {
        storeSpy.target = null
    }

    function twoDisplays() {
        return [
            { id: "DEL-U2720Q", displayName: "Dell U2720Q", enabled: true, resolution: "1920 × 1080",
              scalePercent: "100%" },
            { id: "LG-27GL", displayName: "LG 27GL850", enabled: true, resolution: "3840 × 2160",
              scalePercent: "200%" }
        ]
    }

    function init() {
        settingsManager.resetDefaults()
        appController.currentTool = "cursor"
        appController.currentPenColor = "#F4C24A"
        appController.hideCalls = 0
        appController.folderChoices = 0
        appController.toolCalls = []
        appController.keyboardTakes = 0
        appController.keyboardReturns = 0
        appController.linuxUsesX11Backend = true
        appController.linuxHotkeysAvailable = true
        appController.linuxInputVisualizationAvailable = true
        appController.linuxClickThroughAvailable = true
        displayManager.refusals = 0
        displayManager.load(twoDisplays(), "DEL-U2720Q")
        hotkeyManager.registration.conflicts = []
        hotkeyManager.hotkeysSuspended = false
        hotkeyManager.suspendCalls = []
    }

    function cleanupTestCase() {
        settingsManager.resetDefaults()
    }

    function makePanel() {
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        // Positioners lay out before the frame: clicks need the laid-out places.
        waitForRendering(panel)
        return panel
    }

    function item(panel, name) {
        const found = findChild(panel, name)
        verify(found, "no item " + name)
        return found
    }

    function listOf(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    // The chips of a chip row, left to right (the row also holds its Repeater).
    function chipsOf(panel, rowName) {
        return listOf(item(panel, rowName).children).filter(c => c.active !== undefined)
    }

    function activeChipTexts(panel, rowName) {
        return chipsOf(panel, rowName).filter(c => c.active).map(c => c.text)
    }

    // Scrolls the page holding the target until the target is in view, then clicks it.
    function clickShown(panel, target) {
        let flick = target.parent
        while (flick && flick.contentY === undefined)
            flick = flick.parent
        if (flick) {
            const at = target.mapToItem(flick.contentItem, 0, 0)
            flick.contentY = Math.max(0, Math.min(at.y - 40, flick.contentHeight - flick.height))
            waitForRendering(panel)
        }
        mouseClick(target)
    }

    function showTab(panel, index) {
        panel.currentTab = index
        waitForRendering(panel)
    }

    // ── Frame and tabs ─────────────────────────────────────────────────────────────────────────────────────

    function test_pageRequests_data() {
        return [
            { tag: "general", pageId: "general", tab: 0 },
            { tag: "spotlight", pageId: "spotlight", tab: 0 },
            { tag: "drawing", pageId: "drawing", tab: 1 },
            { tag: "effects", pageId: "effects", tab: 1 },
            { tag: "keys", pageId: "keys", tab: 1 },
            { tag: "capture", pageId: "capture", tab: 2 },
            { tag: "hotkeys", pageId: "hotkeys", tab: 3 },
            { tag: "displays", pageId: "displays", tab: 4 },
            { tag: "portal", pageId: "portal", tab: 4 },
            { tag: "unknown page keeps the tab", pageId: "permissions", tab: 2, index: -1 },
            { tag: "case matters", pageId: "Hotkeys", tab: 2, index: -1 },
            { tag: "empty keeps the tab", pageId: "", tab: 2, index: -1 }
        ]
    }

    function test_pageRequests(data) {
        const panel = makePanel()
        panel.currentTab = 2
        appController.settingsPageRequested(data.pageId)
        compare(panel.currentTab, data.tab)
        compare(panel.tabIndexForPageId(data.pageId), data.index === undefined ? data.tab : data.index)
    }

    function test_tabCellsSelectTheirPage() {
        const panel = makePanel()
        const pages = ["tabGenPage", "tabDrawPage", "tabCapPage", "tabHkPage", "tabSysPage"]
        for (let i = pages.length - 1; i >= 0; --i) {
            mouseClick(item(panel, "tabCell" + i))
            compare(panel.currentTab, i)
            for (let j = 0; j < pages.length; ++j)
                compare(item(panel, pages[j]).visible, i === j, "page " + j + " with tab " + i)
        }
        // Once the slide ends the indicator covers the selected cell exactly.
        const indicator = item(panel, "tabIndicator")
        const cell = item(panel, "tabCell0")
        tryCompare(indicator, "x", cell.x + cell.parent.x, 2000)
        compare(indicator.width, cell.width)
    }

    function test_firstDotClosesOthersDoNothing() {
        const panel = makePanel()
        mouseClick(item(panel, "windowDot1"))
        mouseClick(item(panel, "windowDot2"))
        compare(appController.hideCalls, 0)
        mouseClick(item(panel, "windowDot0"))
        compare(appController.hideCalls, 1)
    }

    function test_dragStaysInsideParent() {
        const panel = makePanel()
        panel.x = 40
        panel.y = 40
        const strip = item(panel, "dragStrip")
        mouseDrag(strip, strip.width / 2, strip.height / 2, 5000, 5000)
        compare(panel.x, testCase.width - panel.width)
        compare(panel.y, testCase.height - panel.height)
        mouseDrag(strip, strip.width / 2, strip.height / 2, -5000, -5000)
        compare(panel.x, 0)
        compare(panel.y, 0)
    }

    function test_emptySpotsSwallowPresses() {
        // A mouse area below the panel stands for the backdrop that would close it.
        const backdrop = createTemporaryQmlObject("import QtQuick; MouseArea { anchors.fill: parent; "
                                                  + "acceptedButtons: Qt.AllButtons; property int hits: 0; "
                                                  + "onPressed: hits++ }", testCase)
        const panel = makePanel()
        mousePress(panel, panel.width / 2, panel.height - 5, Qt.RightButton)
        mouseRelease(panel, panel.width / 2, panel.height - 5, Qt.RightButton)
        const header = item(panel, "headerBar")
        mouseClick(header, header.width - 8, 5, Qt.LeftButton)
        mouseWheel(panel, panel.width / 2, AppTheme.px(60), 0, -120)
        compare(backdrop.hits, 0)
    }

    // ── Hotkey display helpers ─────────────────────────────────────────────────────────────────────────────

    function test_displayShortcut_data() {
        return [
            { tag: "empty", sequence: "", shown: "" },
            { tag: "Win becomes Super in place", sequence: "Win+F5", shown: "Super+F5" },
            { tag: "Win among modifiers", sequence: "Ctrl+Win+K", shown: "Ctrl+Super+K" },
            { tag: "lower-case win stays", sequence: "Ctrl+win+K", shown: "Ctrl+win+K" },
            { tag: "no Win", sequence: "Ctrl+Shift+Z", shown: "Ctrl+Shift+Z" }
        ]
    }

    function test_displayShortcut(data) {
        const panel = makePanel()
        compare(panel.displayShortcut(data.sequence), data.shown)
    }

    // ── Controls ───────────────────────────────────────────────────────────────────────────────────────────

    // Every switch shows its setting and hands the opposite to its setter; nothing else moves it.
    function test_switches_data() {
        return [
            { tag: "launch at startup", name: "launchAtLoginSwitch", tab: 0, property: "launchAtLogin" },
            { tag: "start minimised", name: "startMinimizedSwitch", tab: 0, property: "startMinimized" },
            { tag: "smooth tracking", name: "smoothTrackingSwitch", tab: 0, property: "spotlightSmoothTracking" },
            { tag: "hide while typing", name: "hideWhileTypingSwitch", tab: 0, property: "hideSpotlightWhileTyping" },
            { tag: "dim secondary", name: "dimSecondarySwitch", tab: 0, property: "spotlightActiveDisplayOnly" },
            { tag: "toolbar", name: "toolbarWhileDrawingSwitch", tab: 1, property: "showToolbarWhileDrawing" },
            { tag: "undo", name: "undoRedoSwitch", tab: 1, property: "undoRedoEnabled" },
            { tag: "clear on pause", name: "clearOnPauseSwitch", tab: 1, property: "clearOnPause" },
            { tag: "ripples", name: "rippleEnabledSwitch", tab: 1, property: "clickRippleEnabled" },
            { tag: "clicks recording", name: "clicksDuringRecordingSwitch", tab: 1,
              property: "showClicksDuringRecording" },
            { tag: "keystrokes", name: "keystrokesSwitch", tab: 1, property: "keystrokesEnabled" },
            { tag: "modifiers", name: "modifierKeysSwitch", tab: 1, property: "showModifierKeys" },
            { tag: "function keys", name: "functionKeysSwitch", tab: 1, property: "showFunctionKeys" },
            { tag: "navigation", name: "navigationKeysSwitch", tab: 1, property: "showNavigationKeys" },
            { tag: "letters", name: "alphaNumericKeysSwitch", tab: 1, property: "showAlphaNumericKeys" },
            { tag: "mute passwords", name: "mutePasswordSwitch", tab: 1, property: "muteKeystrokesInPasswordFields" },
            { tag: "annotations", name: "includeAnnotationsSwitch", tab: 2, property: "captureIncludeAnnotations" },
            { tag: "clipboard", name: "copyToClipboardSwitch", tab: 2, property: "captureCopyToClipboard" },
            { tag: "shutter", name: "shutterSoundSwitch", tab: 2, property: "captureShutterSound" },
            { tag: "open folder", name: "openFolderAfterStopSwitch", tab: 2, property: "recordOpenFolderAfterStop" },
            { tag: "active display only", name: "spotlightActiveOnlySwitch", tab: 4,
              property: "spotlightActiveDisplayOnly" },
            { tag: "mirror", name: "mirrorAnnotationsSwitch", tab: 4, property: "mirrorAnnotationsAcrossDisplays" }
        ]
    }

    function test_switches(data) {
        const panel = makePanel()
        showTab(panel, data.tab)
        const sw = item(panel, data.name)
        const before = settingsManager[data.property]
        compare(sw.checked, before)
        clickShown(panel, sw)
        compare(settingsManager[data.property], !before)
        compare(sw.checked, !before)
        clickShown(panel, sw)
        compare(settingsManager[data.property], before)
        compare(sw.checked, before)
    }

    function test_switchKnobAtScale() {
        settingsManager.setUiScale(1.2)
        const panel = makePanel()
        const sw = item(panel, "launchAtLoginSwitch")
        const knob = findChild(sw, "switchKnob")
        compare(sw.width, 53)
        compare(sw.height, 31)
        compare(knob.width, 24)
        tryCompare(knob, "x", 4, 2000)
        compare(Qt.colorEqual(sw.color, AppTheme.linuxIsDark ? "#25FFFFFF" : "#25000000"), true)
        mouseClick(sw)
        tryCompare(knob, "x", 25, 2000)
        compare(Qt.colorEqual(sw.color, AppTheme.accent), true)
    }

    function test_sharedSettingShowsOnBothTabs() {
        const panel = makePanel()
        const general = item(panel, "dimSecondarySwitch")
        const system = item(panel, "spotlightActiveOnlySwitch")
        clickShown(panel, general)
        verify(system.checked)
        showTab(panel, 4)
        clickShown(panel, system)
        verify(!general.checked)
        verify(!settingsManager.spotlightActiveDisplayOnly)
    }

    // The tab's transform between what the pointer asks and what is stored, and the readout that follows.
    function test_sliderTransforms_data() {
        return [
            { tag: "radius rounds", name: "radiusSlider", asked: 120.5, property: "spotlightRadius", stored: 121,
              readout: "121 px" },
            { tag: "darkness keeps the fraction", name: "darknessSlider", asked: 45.4, property: "darknessOpacity",
              stored: 0.454, readout: "45 %" },
            { tag: "edge blur", name: "edgeBlurSlider", asked: 79.6, property: "edgeBlur", stored: 80,
              readout: "80 px" },
            { tag: "smoothing to hundredths", name: "smoothingSlider", asked: 0.237,
              property: "spotlightSmoothingSeconds", stored: 0.24, readout: "0.24 s" },
            { tag: "smoothing zero", name: "smoothingSlider", asked: 0, property: "spotlightSmoothingSeconds",
              stored: 0, readout: "0.00 s" },
            { tag: "brush half goes up", name: "brushSizeSlider", asked: 7.5, property: "brushSize", stored: 8,
              readout: "8 px" },
            { tag: "ripple size", name: "rippleSizeSlider", asked: 20.2, property: "rippleSize", stored: 20,
              readout: "20 px" },
            { tag: "ripple duration", name: "rippleDurationSlider", asked: 1499.5, property: "rippleDuration",
              stored: 1500, readout: "1500 ms" },
            { tag: "fade at the end", name: "fadeSlider", asked: 4000, property: "keystrokeFadeMs", stored: 4000,
              readout: "4000 ms" }
        ]
    }

    function test_sliderTransforms(data) {
        const panel = makePanel()
        const slider = item(panel, data.name)
        slider.moved(data.asked)
        fuzzyCompare(settingsManager[data.property], data.stored, 1e-9)
        compare(item(slider, "sliderReadout").text, data.readout)
    }

    function test_defaultReadouts_data() {
        return [
            { tag: "radius", name: "radiusSlider", readout: "120 px" },
            { tag: "darkness", name: "darknessSlider", readout: "67 %" },
            { tag: "edge blur", name: "edgeBlurSlider", readout: "30 px" },
            { tag: "smoothing", name: "smoothingSlider", readout: "0.06 s" },
            { tag: "brush", name: "brushSizeSlider", readout: "5 px" },
            { tag: "ripple size", name: "rippleSizeSlider", readout: "48 px" },
            { tag: "ripple duration", name: "rippleDurationSlider", readout: "550 ms" },
            { tag: "fade", name: "fadeSlider", readout: "2000 ms" }
        ]
    }

    function test_defaultReadouts(data) {
        const panel = makePanel()
        compare(item(item(panel, data.name), "sliderReadout").text, data.readout)
    }

    // The pointer on the track: ends give exactly the range's ends, a press asks once, release asks nothing.
    function test_sliderPointer() {
        const panel = makePanel()
        const slider = item(panel, "radiusSlider")
        const track = item(slider, "sliderTrack")
        const spy = createTemporaryObject(spyComponent, testCase, { target: slider, signalName: "moved" })
        mousePress(track, 0, track.height / 2)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 60)
        compare(settingsManager.spotlightRadius, 60)
        mouseMove(track, track.width + 300, track.height / 2, -1, Qt.LeftButton)
        compare(spy.signalArguments[spy.count - 1][0], 400)
        compare(settingsManager.spotlightRadius, 400)
        const pressedCount = spy.count
        mouseRelease(track, track.width + 300, track.height / 2)
        mouseMove(track, track.width / 2, track.height / 2)
        compare(spy.count, pressedCount)
        // The knob sits at the end the stored value names.
        const knob = item(slider, "sliderKnob")
        compare(knob.x, track.width - knob.width)
        compare(item(slider, "sliderFill").width, track.width)
    }

    // A press inside the track asks for the value at that fraction of the track, and once stored the knob lies
    // under the press (its left edge travels the track less its width, so only the middle centres it exactly).
    function test_sliderPressInsideTheTrack_data() {
        return [
            { tag: "a quarter", fraction: 0.25 },
            { tag: "the middle", fraction: 0.5 },
            { tag: "three quarters", fraction: 0.75 }
        ]
    }

    function test_sliderPressInsideTheTrack(data) {
        const panel = makePanel()
        const slider = item(panel, "radiusSlider")
        const track = item(slider, "sliderTrack")
        const knob = item(slider, "sliderKnob")
        const x = Math.round(track.width * data.fraction)
        mousePress(track, x, track.height / 2)
        mouseRelease(track, x, track.height / 2)
        compare(settingsManager.spotlightRadius, Math.round(60 + x / track.width * (400 - 60)))
        const knobCentre = knob.x + knob.width / 2
        verify(Math.abs(knobCentre - x) <= knob.width / 2, "knob centre " + knobCentre + ", press at " + x)
        if (data.fraction === 0.5)
            fuzzyCompare(knobCentre, x, 1)
        fuzzyCompare(item(slider, "sliderFill").width, x, 1)
    }

    function test_sliderOutOfRange_data() {
        return [
            { tag: "above the range", value: 3000, readout: "3000 ms", frac: 1 },
            { tag: "below the range", value: 100, readout: "100 ms", frac: 0 }
        ]
    }

    function test_sliderOutOfRange(data) {
        const panel = makePanel()
        const slider = item(panel, "rippleDurationSlider")
        slider.value = data.value
        compare(slider.frac, data.frac)
        compare(item(slider, "sliderReadout").text, data.readout)
    }

    function test_sliderReversedRangeDrawsNoFill() {
        const panel = makePanel()
        const slider = item(panel, "radiusSlider")
        slider.from = 400
        slider.to = 60
        compare(slider.frac, 0)
        compare(item(slider, "sliderFill").width, 0)
    }

    function test_sliderReadoutRounding_data() {
        return [
            { tag: "two decimals", decimals: 2, suffix: " s", value: 0.06, readout: "0.06 s" },
            { tag: "integer half goes up", decimals: 0, suffix: " px", value: 42.5, readout: "43 px" },
            { tag: "no grouping", decimals: 0, suffix: "", value: 12345, readout: "12345" }
        ]
    }

    function test_sliderReadoutRounding(data) {
        const panel = makePanel()
        const slider = item(panel, "edgeBlurSlider")
        slider.decimals = data.decimals
        slider.suffix = data.suffix
        slider.value = data.value
        compare(slider.displayVal, data.readout)
    }

    // ── Chips ──────────────────────────────────────────────────────────────────────────────────────────────

    function test_defaultChips_data() {
        return [
            { tag: "interface size", row: "uiScaleChips", active: ["120%"] },
            { tag: "theme", row: "themeChips", active: ["\u2299 System"] },
            { tag: "tool", row: "toolChips", active: ["Pen"] },
            { tag: "smoothing", row: "smoothingChips", active: ["Med"] },
            { tag: "position", row: "positionChips", active: ["Bottom-center"] },
            { tag: "format", row: "formatChips", active: ["PNG"] }
        ]
    }

    function test_defaultChips(data) {
        const panel = makePanel()
        compare(activeChipTexts(panel, data.row), data.active)
    }

    function test_uiScaleChipTolerance_data() {
        return [
            { tag: "just inside 100%", scale: 1.004, active: ["100%"] },
            { tag: "just outside 100%", scale: 1.006, active: [] },
            { tag: "between chips", scale: 1.25, active: [] },
            { tag: "lowest", scale: 0.9, active: ["90%"] }
        ]
    }

    function test_uiScaleChipTolerance(data) {
        settingsManager.setUiScale(data.scale)
        const panel = makePanel()
        compare(activeChipTexts(panel, "uiScaleChips"), data.active)
    }

    function test_chipClicks_data() {
        return [
            { tag: "150%", tab: 0, row: "uiScaleChips", index: 4, property: "uiScale", stored: 1.5 },
            { tag: "90%", tab: 0, row: "uiScaleChips", index: 0, property: "uiScale", stored: 0.9 },
            { tag: "dark theme", tab: 0, row: "themeChips", index: 0, property: "linuxTheme", stored: 0 },
            { tag: "light theme", tab: 0, row: "themeChips", index: 1, property: "linuxTheme", stored: 1 },
            { tag: "smoothing none", tab: 1, row: "smoothingChips", index: 0, property: "strokeSmoothing", stored: 0 },
            { tag: "smoothing high", tab: 1, row: "smoothingChips", index: 3, property: "strokeSmoothing", stored: 3 },
            { tag: "bottom-left", tab: 1, row: "positionChips", index: 0, property: "keystrokePosition", stored: 0 },
            { tag: "bottom-right", tab: 1, row: "positionChips", index: 2, property: "keystrokePosition", stored: 2 },
            { tag: "jpeg", tab: 2, row: "formatChips", index: 1, property: "captureImageFormat", stored: "JPEG" },
            { tag: "arrow", tab: 1, row: "toolChips", index: 1, property: "defaultDrawingTool", stored: "arrow" },
            { tag: "rect", tab: 1, row: "toolChips", index: 2, property: "defaultDrawingTool", stored: "rectangle" },
            { tag: "highlight", tab: 1, row: "toolChips", index: 4, property: "defaultDrawingTool",
              stored: "highlighter" }
        ]
    }

    function test_chipClicks(data) {
        const panel = makePanel()
        showTab(panel, data.tab)
        const chip = chipsOf(panel, data.row)[data.index]
        clickShown(panel, chip)
        compare(settingsManager[data.property], data.stored)
        compare(activeChipTexts(panel, data.row), [chip.text])
        // The active chip again stores nothing new.
        const spy = spyOnStore(data.property + "Changed")
        mouseClick(chip)
        compare(spy.count, 0)
    }

    function test_toolChipMakesTheToolCurrent_data() {
        return [
            { tag: "from the spotlight", current: "spotlight", chip: 3, tool: "circle", defaultChanges: 1 },
            { tag: "active chip still sets the tool", current: "arrow", chip: 0, tool: "pen", defaultChanges: 0 }
        ]
    }

    function test_toolChipMakesTheToolCurrent(data) {
        const panel = makePanel()
        showTab(panel, 1)
        appController.currentTool = data.current
        const spy = spyOnStore("defaultDrawingToolChanged")
        clickShown(panel, chipsOf(panel, "toolChips")[data.chip])
        compare(spy.count, data.defaultChanges)
        compare(settingsManager.defaultDrawingTool, data.tool)
        compare(appController.currentTool, data.tool)
    }

    function test_webpLeavesNoFormatChipActive() {
        settingsManager.setCaptureImageFormat("webp")
        const panel = makePanel()
        compare(activeChipTexts(panel, "formatChips"), [])
        showTab(panel, 2)
        clickShown(panel, chipsOf(panel, "formatChips")[0])
        compare(settingsManager.captureImageFormat, "PNG")
    }

    function swatchesOf(panel) {
        return listOf(item(panel, "colorSwatches").children).filter(c => c.selected !== undefined)
    }

    function test_swatchSelection_data() {
        return [
            { tag: "default is yellow", color: "", selected: [1] },
            { tag: "upper-case red", color: "#F05D5D", selected: [0] },
            { tag: "lower-case red", color: "#f05d5d", selected: [0] },
            { tag: "the light literal", color: "#eceef2", selected: [5] },
            { tag: "no match", color: "#123456", selected: [] }
        ]
    }

    function test_swatchSelection(data) {
        if (data.color !== "")
            settingsManager.setDefaultDrawingColor(data.color)
        const panel = makePanel()
        const swatches = swatchesOf(panel)
        compare(swatches.length, 6)
        const selected = []
        swatches.forEach((s, i) => { if (s.selected) selected.push(i) })
        compare(selected, data.selected)
    }

    function test_swatchClicks() {
        const panel = makePanel()
        showTab(panel, 1)
        const swatches = swatchesOf(panel)
        clickShown(panel, swatches[5])
        compare(settingsManager.defaultDrawingColor, "#ECEEF2")
        compare(appController.currentPenColor, "#ECEEF2")

        // Equal but for case: the store keeps its text, the pen still takes the swatch's.
        settingsManager.setDefaultDrawingColor("#F05D5D")
        const spy = spyOnStore("defaultDrawingColorChanged")
        clickShown(panel, swatches[0])
        compare(spy.count, 0)
        compare(settingsManager.defaultDrawingColor, "#F05D5D")
        compare(appController.currentPenColor, "#f05d5d")
    }

    function test_chooseFolder() {
        settingsManager.setCaptureSaveFolder("/home/presenter/a/very/long/path/to/the/screenshots/of/this/talk")
        const panel = makePanel()
        showTab(panel, 2)
        const path = item(panel, "saveFolderText")
        compare(path.width, AppTheme.px(130))
        verify(path.truncated)
        const button = item(panel, "chooseFolderButton")
        const hover = item(panel, "linSaveFolderHover")
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => hover.containsMouse, 2000)
        verify(Qt.colorEqual(button.color, AppTheme.accent))
        mouseClick(button)
        compare(appController.folderChoices, 1)
        mouseMove(panel, 5, panel.height - 5)
        tryVerify(() => !hover.containsMouse, 2000)
        verify(Qt.colorEqual(button.color, "transparent"))
    }

    function test_recordingFormatStatesThisBuild() {
        const panel = makePanel()
        compare(item(panel, "recordingFormatText").text, "MP4 / H.264")
    }

    // ── Badges and the System tab ──────────────────────────────────────────────────────────────────────────

    function test_capabilityBadges_data() {
        return [
            { tag: "all available, dark", value: true, theme: 0,
              texts: ["Available", "Available", "Available"], status: "ok", bg: "#1A3D27", fg: "#4ADE80" },
            { tag: "all available, light", value: true, theme: 1,
              texts: ["Available", "Available", "Available"], status: "ok", bg: "#D4EDDA", fg: "#155724" },
            { tag: "none available, dark", value: false, theme: 0,
              texts: ["Portal required", "Limited", "Limited"], status: "warn", bg: "#3A2C00", fg: "#FBD44A" },
            { tag: "none available, light", value: false, theme: 1,
              texts: ["Portal required", "Limited", "Limited"], status: "warn", bg: "#FFF3CD", fg: "#856404" }
        ]
    }

    function test_capabilityBadges(data) {
        appController.linuxHotkeysAvailable = data.value
        appController.linuxInputVisualizationAvailable = data.value
        appController.linuxClickThroughAvailable = data.value
        appController.linuxUsesX11Backend = data.value
        settingsManager.setLinuxTheme(data.theme)
        const panel = makePanel()
        const badges = ["hotkeysBadge", "inputCaptureBadge", "clickThroughBadge"].map(n => item(panel, n))
        compare(badges.map(b => b.text), data.texts)
        for (const badge of badges) {
            compare(badge.status, data.status)
            verify(Qt.colorEqual(badge._bg, data.bg), badge.text + " fill " + badge._bg)
            verify(Qt.colorEqual(badge._fg, data.fg), badge.text + " text " + badge._fg)
        }
        verify(Qt.colorEqual(item(panel, "backendDot").color, data.value ? "#4CAF50" : "#FF9800"))
    }

    function test_badgeErrorToneAndThemeSwitch() {
        settingsManager.setLinuxTheme(0)
        const panel = makePanel()
        const badge = item(panel, "hotkeysBadge")
        badge.status = "Ok"
        verify(Qt.colorEqual(badge._bg, "#3A1A1A"))
        settingsManager.setLinuxTheme(1)
        verify(Qt.colorEqual(badge._bg, "#F8D7DA"))
        verify(Qt.colorEqual(badge._fg, "#721C24"))
    }

    // The panel's own shades in each palette: black at a small alpha on the light one, white at the same alpha on
    // the dark one, as the palette's borders are. Read alpha first, the same digits would make an off switch's
    // track and a chip's frame vanish and the dark theme's key caps outlined in opaque yellow.
    function test_shadesInBothThemes_data() {
        const shades = [
            { name: "off switch track", tab: 0, find: p => item(p, "launchAtLoginSwitch"), property: "color",
              alpha: "25" },
            { name: "slider groove", tab: 0, find: p => item(item(p, "radiusSlider"), "sliderGroove"),
              property: "color", alpha: "1A" },
            { name: "inactive chip fill", tab: 1, find: p => chipsOf(p, "toolChips").filter(c => !c.active)[0],
              property: "color", alpha: "0D" },
            { name: "inactive chip frame", tab: 1, find: p => chipsOf(p, "toolChips").filter(c => !c.active)[0],
              property: "border.color", alpha: "1A" },
            { name: "choose folder frame", tab: 2, find: p => item(p, "chooseFolderButton"),
              property: "border.color", alpha: "1A" },
            { name: "key cap outline", tab: 3,
              find: p => listOf(item(item(p, "hotkeyRow_undo"), "keyCaps").children).filter(c => c.label)[0],
              property: "border.color", alpha: "2A" },
            { name: "edit button frame", tab: 3, find: p => item(item(p, "hotkeyRow_undo"), "editButton"),
              property: "border.color", alpha: "1A" },
            { name: "reset button frame", tab: 3, find: p => item(p, "resetHotkeysButton"),
              property: "border.color", alpha: "1A" },
            { name: "capture value box", tab: 3, find: p => item(p, "hkcValueBox"), property: "color",
              alpha: "0A" },
            { name: "capture cancel frame", tab: 3, find: p => item(p, "hkcCancel"), property: "border.color",
              alpha: "1A" }
        ]
        const rows = []
        for (const theme of [{ name: "dark", value: 0, ink: "FFFFFF" }, { name: "light", value: 1, ink: "000000" }])
            for (const shade of shades)
                rows.push({ tag: theme.name + ": " + shade.name, theme: theme.value, tab: shade.tab, find: shade.find,
                            property: shade.property, expected: "#" + shade.alpha + theme.ink })
        // The tab track lies a shade below the indicator (the surface colour) on both palettes.
        for (const theme of [{ name: "dark", value: 0 }, { name: "light", value: 1 }])
            rows.push({ tag: theme.name + ": tab track", theme: theme.value, tab: 0, find: p => item(p, "tabBarBg"),
                        property: "color", expected: "#0D000000" })
        // The capability banner keeps its warm tone in both palettes, dark on the dark one.
        const banner = p => item(p, "capabilityBanner")
        const summary = p => item(p, "capabilitySummary")
        rows.push({ tag: "dark: banner", theme: 0, tab: 4, find: banner, property: "color", expected: "#33261B" })
        rows.push({ tag: "dark: banner text", theme: 0, tab: 4, find: summary, property: "color",
                    expected: "#FFD9B0" })
        rows.push({ tag: "light: banner", theme: 1, tab: 4, find: banner, property: "color", expected: "#FFF5EC" })
        rows.push({ tag: "light: banner text", theme: 1, tab: 4, find: summary, property: "color",
                    expected: "#6B3A1F" })
        return rows
    }

    function test_shadesInBothThemes(data) {
        settingsManager.setLinuxTheme(data.theme)
        const panel = makePanel()
        showTab(panel, data.tab)
        const target = data.find(panel)
        verify(target)
        const value = data.property === "border.color" ? target.border.color : target[data.property]
        verify(Qt.colorEqual(value, data.expected), value + " is not " + data.expected)
    }

    function displayRow(panel, index) {
        return item(panel, "displayRow" + index)
    }

    function test_displayRowsShowTheList() {
        const panel = makePanel()
        showTab(panel, 4)
        const second = displayRow(panel, 1)
        compare(item(second, "dispNumber").text, "2")
        compare(item(second, "dispName").text, "LG 27GL850")
        compare(item(second, "dispDetails").text, "3840 × 2160 · 200%")
        verify(item(second, "dispSw").checked)

        // Removing the first screen renumbers the rest.
        displayManager.load([twoDisplays()[1]], "LG-27GL")
        waitForRendering(panel)
        compare(item(displayRow(panel, 0), "dispNumber").text, "1")
        compare(item(displayRow(panel, 0), "dispName").text, "LG 27GL850")
        compare(findChild(panel, "displayRow1"), null)
    }

    function test_displaySwitches() {
        const panel = makePanel()
        showTab(panel, 4)
        clickShown(panel, item(displayRow(panel, 0), "dispSw"))
        compare(displayManager.records[0].enabled, false)
        compare(displayManager.controlDisplayId, "LG-27GL")
        const first = displayRow(panel, 0)
        verify(!item(first, "dispSw").checked)
        verify(Qt.colorEqual(item(first, "dispBadge").color, AppTheme.linuxIsDark ? "#1AFFFFFF" : "#1A000000"))
        verify(Qt.colorEqual(item(first, "dispNumber").color, AppTheme.linuxTextDim))

        // The last enabled display refuses, and its switch goes on showing it on.
        const second = displayRow(panel, 1)
        clickShown(panel, item(second, "dispSw"))
        compare(displayManager.refusals, 1)
        verify(item(displayRow(panel, 1), "dispSw").checked)
        verify(Qt.colorEqual(item(displayRow(panel, 1), "dispBadge").color, AppTheme.accent))

        clickShown(panel, item(displayRow(panel, 0), "dispSw"))
        verify(item(displayRow(panel, 0), "dispSw").checked)
        compare(displayManager.records[0].enabled, true)
    }

    function test_capabilitySummary_data() {
        return [
            { tag: "empty leaves the dot", summary: "" },
            { tag: "long wraps and grows", summary: "An X11 session under a compositing window manager: global "
                  + "hotkeys are grabbed on the root window, the overlay lets clicks through with input shapes, "
                  + "and keystrokes are read from raw key events of the X server for the keystroke display." }
        ]
    }

    function test_capabilitySummary(data) {
        appController.linuxCapabilitySummary = data.summary
        const panel = makePanel()
        showTab(panel, 4)
        const banner = item(panel, "capabilityBanner")
        const text = item(panel, "capabilitySummary")
        compare(text.visible, data.summary !== "")
        if (data.summary !== "") {
            verify(text.lineCount > 1)
            verify(banner.height >= text.height + AppTheme.px(20))
        }
    }

    // ── Hotkeys tab ────────────────────────────────────────────────────────────────────────────────────────

    function test_defaultKeyCaps_data() {
        return [
            { tag: "toggleOverlay", caps: ["F5"] },
            { tag: "openSettings", caps: ["F6"] },
            { tag: "cursor", caps: ["Alt", "1"] },
            { tag: "spotlight", caps: ["Alt", "2"] },
            { tag: "pen", caps: ["Alt", "3"] },
            { tag: "arrow", caps: ["Alt", "4"] },
            { tag: "rectangle", caps: ["Alt", "5"] },
            { tag: "circle", caps: ["Alt", "6"] },
            { tag: "highlighter", caps: ["Alt", "7"] },
            { tag: "exitToCursor", caps: ["Esc"] },
            { tag: "undo", caps: ["Ctrl", "Z"] },
            { tag: "redo", caps: ["Ctrl", "Shift", "Z"] },
            { tag: "clear", caps: ["Ctrl", "Shift", "K"] },
            { tag: "captureFullScreen", caps: ["Ctrl", "Shift", "S"] },
            { tag: "captureRegion", caps: ["Ctrl", "Shift", "A"] },
            { tag: "quit", caps: ["Ctrl", "Shift", "Q"] }
        ]
    }

    function test_defaultKeyCaps(data) {
        const panel = makePanel()
        showTab(panel, 3)
        const row = item(panel, "hotkeyRow_" + data.tag)
        compare(row.keys, data.caps)
        const caps = listOf(item(row, "keyCaps").children).filter(c => c.label !== undefined).map(c => c.label)
        compare(caps, data.caps)
        verify(!item(row, "conflictPill").visible)
    }

    function test_rowsFollowTheStore_data() {
        return [
            { tag: "Win shows as Super", sequence: "Ctrl+Win+K", caps: ["Ctrl", "Super", "K"] },
            { tag: "bare function key", sequence: "F9", caps: ["F9"] }
        ]
    }

    function test_rowsFollowTheStore(data) {
        const panel = makePanel()
        const row = item(panel, "hotkeyRow_clear")
        settingsManager.setHotkeyForAction("clear", data.sequence)
        compare(row.keys, data.caps)
        settingsManager.resetHotkeys()
        compare(row.keys, ["Ctrl", "Shift", "K"])
    }

    function test_rowOrderAndCount() {
        const panel = makePanel()
        showTab(panel, 3)
        const rows = []
        const ids = ["toggleOverlay", "openSettings", "cursor", "spotlight", "pen", "arrow", "rectangle", "circle",
                     "highlighter", "exitToCursor", "undo", "redo", "clear", "captureFullScreen", "captureRegion",
                     "quit"]
        for (const id of ids)
            rows.push(item(panel, "hotkeyRow_" + id))
        for (let i = 1; i < rows.length; ++i)
            verify(rows[i].y > rows[i - 1].y, ids[i] + " below " + ids[i - 1])
        verify(rows[0].first)
        verify(!rows[1].first)
        compare(rows[9].action, "Exit drawing")
    }

    function test_conflictMarksFollowTheService() {
        const panel = makePanel()
        showTab(panel, 3)
        const undo = item(panel, "hotkeyRow_undo")
        const redo = item(panel, "hotkeyRow_redo")
        hotkeyManager.registration.conflicts = ["undo"]
        verify(!item(undo, "conflictPill").visible, "nothing re-evaluates before the service re-registers")
        hotkeyManager.hotkeyConflictRevision++
        verify(item(undo, "conflictPill").visible)
        compare(undo.status, "conflict")
        verify(!item(redo, "conflictPill").visible)
        hotkeyManager.registration.conflicts = []
        hotkeyManager.hotkeyConflictRevision++
        verify(!item(undo, "conflictPill").visible)
    }

    function test_resetButton() {
        const panel = makePanel()
        showTab(panel, 3)
        settingsManager.setHotkeyForAction("pen", "Ctrl+P")
        compare(item(panel, "hotkeyRow_pen").keys, ["Ctrl", "P"])
        const spy = spyOnStore("hotkeysChanged")
        clickShown(panel, item(panel, "resetHotkeysButton"))
        compare(spy.count, 1)
        compare(item(panel, "hotkeyRow_pen").keys, ["Alt", "3"])
        // Already the defaults: still announced, so every row refreshes.
        mouseClick(item(panel, "resetHotkeysButton"))
        compare(spy.count, 2)
    }

    // ── Hotkey capture card ────────────────────────────────────────────────────────────────────────────────

    function openCapture(panel, action, label) {
        showTab(panel, 3)
        panel.startHotkeyCapture(action, label)
        tryVerify(() => item(panel, "hotkeyCaptureFocus").activeFocus, 5000, "the card takes the keyboard")
    }

    function test_editButtonOpensTheCard() {
        const panel = makePanel()
        showTab(panel, 3)
        const row = item(panel, "hotkeyRow_redo")
        panel.Window.window.requestActivate()
        clickShown(panel, item(row, "editButton"))
        compare(panel.hotkeyCaptureAction, "redo")
        compare(panel.hotkeyCaptureLabel, "Redo")
        compare(panel.hotkeyCaptureValue, "Ctrl+Shift+Z")
        verify(item(panel, "hotkeyCaptureOverlay").visible)
        compare(item(panel, "hkcValue").text, "Ctrl+Shift+Z")
        tryVerify(() => item(panel, "hotkeyCaptureFocus").activeFocus, 5000)
    }

    // Each step is [key, modifiers]; the result is the value shown afterwards, or "closed".
    function test_captureKeys_data() {
        return [
            { tag: "Esc closes at once when the binding is Esc", action: "exitToCursor",
              keys: [[Qt.Key_Escape, Qt.NoModifier]], result: "closed" },
            { tag: "first Esc sets it, second closes", action: "pen",
              keys: [[Qt.Key_Escape, Qt.NoModifier]], result: "Esc" },
            { tag: "second Esc closes", action: "pen",
              keys: [[Qt.Key_Escape, Qt.NoModifier], [Qt.Key_Escape, Qt.NoModifier]], result: "closed" },
            { tag: "Ctrl+Esc, then Esc, then Esc", action: "pen",
              keys: [[Qt.Key_Escape, Qt.ControlModifier], [Qt.Key_Escape, Qt.NoModifier]], result: "Esc" },
            { tag: "bare letter", action: "pen", keys: [[Qt.Key_K, Qt.NoModifier]], result: "K" },
            { tag: "digit with Alt", action: "pen", keys: [[Qt.Key_8, Qt.AltModifier]], result: "Alt+8" },
            { tag: "F24", action: "pen", keys: [[Qt.Key_F24, Qt.NoModifier]], result: "F24" },
            { tag: "modifiers in order", action: "pen",
              keys: [[Qt.Key_Z, Qt.MetaModifier | Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier]],
              result: "Ctrl+Alt+Shift+Super+Z" },
            { tag: "Super shows as Super", action: "pen", keys: [[Qt.Key_Z, Qt.MetaModifier]], result: "Super+Z" },
            { tag: "keypad flag ignored", action: "pen", keys: [[Qt.Key_5, Qt.KeypadModifier]], result: "5" },
            { tag: "modifier alone changes nothing", action: "pen",
              keys: [[Qt.Key_Control, Qt.ControlModifier]], result: "Alt+3" },
            { tag: "then the key with it", action: "pen",
              keys: [[Qt.Key_Control, Qt.ControlModifier], [Qt.Key_Z, Qt.ControlModifier]], result: "Ctrl+Z" },
            { tag: "ignored keys", action: "pen",
              keys: [[Qt.Key_Return, Qt.NoModifier], [Qt.Key_Enter, Qt.KeypadModifier], [Qt.Key_Tab, Qt.NoModifier],
                     [Qt.Key_Space, Qt.NoModifier], [Qt.Key_Left, Qt.NoModifier], [Qt.Key_Comma, Qt.NoModifier],
                     [Qt.Key_F25, Qt.NoModifier]], result: "Alt+3" }
        ]
    }

    function test_captureKeys(data) {
        const panel = makePanel()
        openCapture(panel, data.action, "Label")
        for (const [key, modifiers] of data.keys)
            keyClick(key, modifiers)
        if (data.result === "closed") {
            compare(panel.hotkeyCaptureAction, "")
            verify(!item(panel, "hotkeyCaptureOverlay").visible)
        } else {
            compare(panel.hotkeyCaptureAction, data.action)
            compare(item(panel, "hkcValue").text, data.result)
            // The card kept the keyboard: no key moved the focus away.
            verify(item(panel, "hotkeyCaptureFocus").activeFocus)
        }
    }

    function test_keysNeverLeaveTheCard() {
        // A parent that would see every key the card let through.
        const keys = createTemporaryQmlObject("import QtQuick; import QuorvelApp; Item { property int seen: 0; "
                                              + "property alias panel: panel; width: 900; height: 820; "
                                              + "Keys.onPressed: seen++; Keys.onReleased: seen++; "
                                              + "SettingsWindowLinux { id: panel } }", testCase)
        const panel = keys.panel
        const shortcut = createTemporaryQmlObject("import QtQuick; Shortcut { sequences: ['Return', 'Ctrl+Z']; "
                                                  + "property int hits: 0; onActivated: hits++ }", testCase)
        openCapture(panel, "pen", "Pen tool")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(shortcut.hits, 0)
        compare(keys.seen, 0)
        compare(panel.hotkeyCaptureValue, "Ctrl+Z")
    }

    function test_saveStoresTheCombination_data() {
        return [
            { tag: "Super stored as Win", action: "pen", key: Qt.Key_Z, modifiers: Qt.MetaModifier,
              stored: "Win+Z", caps: ["Super", "Z"] },
            { tag: "bare letter", action: "clear", key: Qt.Key_K, modifiers: Qt.NoModifier, stored: "K",
              caps: ["K"] },
            { tag: "plain Esc for another action", action: "undo", key: Qt.Key_Escape, modifiers: Qt.NoModifier,
              stored: "Esc", caps: ["Esc"] },
            { tag: "a combination another action holds", action: "redo", key: Qt.Key_Z,
              modifiers: Qt.ControlModifier, stored: "Ctrl+Z", caps: ["Ctrl", "Z"] }
        ]
    }

    function test_saveStoresTheCombination(data) {
        const panel = makePanel()
        openCapture(panel, data.action, "Label")
        keyClick(data.key, data.modifiers)
        mouseClick(item(panel, "hkcSave"))
        compare(panel.hotkeyCaptureAction, "")
        compare(settingsManager.hotkeyForAction(data.action), data.stored)
        compare(item(panel, "hotkeyRow_" + data.action).keys, data.caps)
        // Reopening shows the stored binding as the card writes it.
        panel.startHotkeyCapture(data.action, "Label")
        compare(item(panel, "hkcValue").text, data.caps.join("+"))
    }

    function test_saveWithoutKeyStoresNothing() {
        const panel = makePanel()
        openCapture(panel, "pen", "Pen tool")
        const revision = settingsManager.hotkeysRevision
        mouseClick(item(panel, "hkcSave"))
        compare(panel.hotkeyCaptureAction, "")
        compare(settingsManager.hotkeysRevision, revision)
    }

    function test_emptyBindingSavesNothing() {
        const panel = makePanel()
        // An empty stored binding shows no caps, the placeholder on the card, and saving it stores nothing.
        panel.hotkeyCaptureValue = ""
        panel.hotkeyCaptureAction = "quit"
        compare(item(panel, "hkcValue").text, "Press shortcut")
        const revision = settingsManager.hotkeysRevision
        panel.saveHotkeyCapture()
        compare(settingsManager.hotkeysRevision, revision)
        compare(panel.hotkeyCaptureAction, "")
    }

    function test_clicksOnTheCardClose_data() {
        return [
            { tag: "cancel", target: "hkcCancel", x: -1, y: -1 },
            { tag: "card title", target: "hkcCard", x: 30, y: 25 },
            { tag: "value box", target: "hkcValue", x: -1, y: -1 },
            { tag: "dim layer", target: "hotkeyCaptureOverlay", x: 5, y: 5 }
        ]
    }

    function test_clicksOnTheCardClose(data) {
        const panel = makePanel()
        openCapture(panel, "pen", "Pen tool")
        keyClick(Qt.Key_K)
        const target = item(panel, data.target)
        if (data.x < 0)
            mouseClick(target)
        else
            mouseClick(target, data.x, data.y)
        compare(panel.hotkeyCaptureAction, "")
        compare(settingsManager.hotkeyForAction("pen"), "Alt+3")
        // The label and value stay for the next opening to replace.
        compare(panel.hotkeyCaptureLabel, "Pen tool")
        compare(panel.hotkeyCaptureValue, "K")
    }

    // However the card closes, the keys go back to the presenter's application at once and nothing in the panel
    // keeps the keyboard focus; the panel itself stays open.
    function test_closingTheCardReturnsTheKeyboard_data() {
        return [
            { tag: "cancel", keys: [], click: "hkcCancel" },
            { tag: "save", keys: [Qt.Key_K], click: "hkcSave" },
            { tag: "dim layer", keys: [], click: "hotkeyCaptureOverlay" },
            { tag: "Esc twice", keys: [Qt.Key_Escape, Qt.Key_Escape], click: "" }
        ]
    }

    function test_closingTheCardReturnsTheKeyboard(data) {
        const panel = makePanel()
        openCapture(panel, "pen", "Pen tool")
        compare(appController.keyboardReturns, 0)
        for (const key of data.keys)
            keyClick(key)
        if (data.click === "hotkeyCaptureOverlay")
            mouseClick(item(panel, data.click), 5, 5)
        else if (data.click !== "")
            mouseClick(item(panel, data.click))
        compare(panel.hotkeyCaptureAction, "")
        compare(appController.keyboardReturns, 1)
        verify(!item(panel, "hotkeyCaptureFocus").activeFocus)
        verify(panel.visible)
        // Opening the card again takes the keyboard again.
        panel.startHotkeyCapture("pen", "Pen tool")
        tryVerify(() => item(panel, "hotkeyCaptureFocus").activeFocus, 5000)
    }

    function test_hidingThePanelLeavesTheKeyboardToTheController() {
        const panel = makePanel()
        openCapture(panel, "pen", "Pen tool")
        // The click-through service hands the keys back when the panel goes; the card does not do it twice.
        panel.visible = false
        compare(appController.keyboardReturns, 0)
        compare(panel.hotkeyCaptureAction, "pen")
    }

    function test_cardBlocksThePanel() {
        const panel = makePanel()
        openCapture(panel, "pen", "Pen tool")
        mouseClick(item(panel, "tabCell0"))
        compare(panel.currentTab, 3, "the tab bar lies under the dim layer")
        compare(panel.hotkeyCaptureAction, "", "and the click closed the card")
    }

    function test_globalHotkeysSuspendedWhileCapturing() {
        const panel = makePanel()
        openCapture(panel, "pen", "Pen tool")
        compare(hotkeyManager.suspendCalls, [true])
        // Hidden with the card open: hotkeys work again; shown again: the card is back and holds them.
        panel.visible = false
        compare(hotkeyManager.hotkeysSuspended, false)
        compare(panel.hotkeyCaptureAction, "pen")
        panel.visible = true
        compare(hotkeyManager.hotkeysSuspended, true)
        tryVerify(() => item(panel, "hotkeyCaptureFocus").activeFocus, 5000)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        mouseClick(item(panel, "hkcSave"))
        compare(hotkeyManager.suspendCalls, [true, false, true, false])
        compare(hotkeyManager.hotkeysSuspended, false)
    }

    function test_destroyedWhileCapturingResumesHotkeys() {
        const panel = createTemporaryObject(panelComponent, testCase)
        openCapture(panel, "pen", "Pen tool")
        verify(hotkeyManager.hotkeysSuspended)
        panel.destroy()
        tryVerify(() => !hotkeyManager.hotkeysSuspended, 5000)
    }
}
