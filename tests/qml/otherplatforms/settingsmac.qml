import QtQuick
import QtTest
import QuorvelApp

// The macOS settings panel against the real settings store, with a small stand-in for the controller. Runs with
// the interface platform set to macOS (its own ctest entry).
TestCase {
    id: testCase
    name: "SettingsWindowMac"
    width: 1400
    height: 1000
    visible: true
    when: windowShown

    property QtObject appController: QtObject {
        property bool settingsVisible: true
        property int hideCalls: 0
        signal settingsPageRequested(string pageId)
        function hideSettings() { hideCalls += 1 }
    }

    property var macPermissions: null
    property Item panel: null

    Component {
        id: panelComponent
        SettingsWindowMac {}
    }

    function init() {
        // Its ctest entry sets the interface platform (QUORVEL_UI_PLATFORM).
        verify(AppTheme.isMacOS, "the macOS panel's tests run with the interface platform set to macOS")
        settingsManager.resetDefaults()
        settingsManager.resetHotkeys()
        appController.hideCalls = 0
        panel = createTemporaryObject(panelComponent, testCase, { x: 40, y: 40 })
        verify(panel)
        waitForRendering(panel)
    }

    function cleanup() {
        panel = null
        settingsManager.resetDefaults()
        settingsManager.resetHotkeys()
    }

    function page() {
        return findChild(panel, "pageHost").item
    }

    function child(name) {
        const found = findChild(page(), name)
        verify(found, "no item named " + name)
        return found
    }

    function showPage(id) {
        mouseClick(findChild(panel, "nav_" + id))
        tryVerify(() => page() && page().objectName === id + "Page", 5000)
        waitForRendering(panel)
    }

    // Scrolls a page by turning the wheel over it, as a user would.
    function scrollDown(item) {
        item.contentHeight = item.height * 3
        mouseWheel(item, item.width / 2, item.height / 2, 0, -360)
        tryVerify(() => item.contentY > 0, 5000)
    }

    function test_frameAtDefaultScale() {
        compare(settingsManager.uiScale, 1.2)
        compare(panel.width, 1176)
        compare(panel.height, 792)
        compare(findChild(panel, "sidebarPane").width, 264)
        compare(findChild(panel, "sidebarDragStrip").height, 58)
        compare(findChild(panel, "contentDragStrip").height, 58)
        compare(page().objectName, "generalPage")
    }

    function test_pageRequests_data() {
        return [
            { tag: "displays from the tray", start: 0, request: "displays", page: 7 },
            { tag: "permissions exists here", start: 0, request: "permissions", page: 5 },
            { tag: "capture is not a page here", start: 2, request: "capture", page: 2 },
            { tag: "portal is not a page here", start: 3, request: "portal", page: 3 },
            { tag: "case matters", start: 1, request: "Hotkeys", page: 1 },
            { tag: "empty identifier", start: 4, request: "", page: 4 },
            { tag: "back to general", start: 6, request: "general", page: 0 }
        ]
    }

    function test_pageRequests(data) {
        panel.currentPage = data.start
        appController.settingsPageRequested(data.request)
        compare(panel.currentPage, data.page)
        compare(page().objectName, panel.sections[data.page].id + "Page")
    }

    function test_everySectionBuildsItsPage() {
        for (let i = 0; i < panel.sections.length; ++i) {
            showPage(panel.sections[i].id)
            compare(panel.currentPage, i)
            compare(findChild(page(), "pageTitle").text, panel.sections[i].label)
        }
    }

    function test_sameSectionKeepsPageAndScroll() {
        showPage("drawing")
        const before = page()
        scrollDown(before)
        const scrolled = before.contentY
        mouseClick(findChild(panel, "nav_drawing"))
        appController.settingsPageRequested("drawing")
        compare(page(), before)
        compare(page().contentY, scrolled)
    }

    function test_otherSectionRebuildsAtTop() {
        showPage("spotlight")
        const first = page()
        scrollDown(first)
        showPage("general")
        showPage("spotlight")
        verify(page() !== first)
        compare(page().contentY, 0)
    }

    // Hiding destroys nothing: the page, its scroll position and the section survive.
    function test_hidingKeepsPageAndScroll() {
        showPage("drawing")
        const shown = page()
        scrollDown(shown)
        const scrolled = shown.contentY
        panel.visible = false
        panel.visible = true
        compare(page(), shown)
        compare(page().contentY, scrolled)
        compare(panel.currentPage, 2)
    }

    // Hover is per circle: only the circle under the pointer shows its glyph at full opacity.
    function test_windowButtonHover() {
        const lights = [0, 1, 2].map(i => findChild(panel, "traffic" + i))
        for (let i = 0; i < 3; ++i) {
            mouseMove(lights[i], lights[i].width / 2, lights[i].height / 2)
            for (let j = 0; j < 3; ++j) {
                tryCompare(lights[j], "opacity", i === j ? 1 : 0.82, 5000)
                compare(findChild(lights[j], "glyph").visible, i === j)
            }
        }
    }

    function test_hotkeyLabels_data() {
        return [
            { tag: "ctrl reads cmd", binding: "Ctrl+Shift+K", label: "Cmd+Shift+K" },
            { tag: "alt reads option", binding: "Alt+1", label: "Option+1" },
            { tag: "function key unchanged", binding: "F6", label: "F6" },
            { tag: "escape unchanged", binding: "Esc", label: "Esc" },
            { tag: "ctrl and win both read cmd", binding: "Ctrl+Win+X", label: "Cmd+Cmd+X" }
        ]
    }

    function test_hotkeyLabels(data) {
        settingsManager.setHotkeyForAction("clear", data.binding)
        compare(settingsManager.hotkeyForAction("clear"), data.binding)
        compare(panel.hotkeyLabel("clear"), data.label)
    }

    function test_unknownActionIsNotAssigned() {
        compare(panel.hotkeyLabel("noSuchAction"), "Not assigned")
    }

    function test_freshStoreReadouts_data() {
        return [
            { tag: "scale", page: "general", slider: "uiScaleSlider", text: "1.20" },
            { tag: "radius", page: "spotlight", slider: "radiusSlider", text: "120 px" },
            { tag: "darkness", page: "spotlight", slider: "darknessSlider", text: "0.67" },
            { tag: "edge blur", page: "spotlight", slider: "edgeBlurSlider", text: "30 px" },
            { tag: "brush size", page: "drawing", slider: "brushSizeSlider", text: "5 px" },
            { tag: "smoothing level", page: "drawing", slider: "smoothingSlider", text: "2" }
        ]
    }

    function test_freshStoreReadouts(data) {
        showPage(data.page)
        compare(findChild(child(data.slider), "readout").text, data.text)
    }

    function test_generalPageTexts() {
        compare(child("languageText").text, "en")
        verify(child("confirmQuitSwitch").checked)
        verify(!child("clearOnPauseSwitch").checked)
    }

    // A press or a drag at a place along the track; the store clamps and the slider shows what was stored.
    function test_clampedSliders_data() {
        return [
            { tag: "scale below the store's floor", page: "general", slider: "uiScaleSlider", at: 0,
              property: "uiScale", stored: 0.9, text: "0.90", frac: 0.1 },
            { tag: "scale at the right end", page: "general", slider: "uiScaleSlider", at: 1,
              property: "uiScale", stored: 1.35, text: "1.35", frac: 1 },
            { tag: "radius beyond the store's ceiling", page: "spotlight", slider: "radiusSlider", at: 1,
              property: "spotlightRadius", stored: 400, text: "400 px", frac: 320 / 340 },
            { tag: "radius at the left end", page: "spotlight", slider: "radiusSlider", at: 0,
              property: "spotlightRadius", stored: 80, text: "80 px", frac: 0 },
            { tag: "edge blur beyond the store's ceiling", page: "spotlight", slider: "edgeBlurSlider", at: 1,
              property: "edgeBlur", stored: 80, text: "80 px", frac: 2 / 3 },
            { tag: "darkness at the left end", page: "spotlight", slider: "darknessSlider", at: 0,
              property: "darknessOpacity", stored: 0.25, text: "0.25", frac: 0 },
            { tag: "brush size at the right end", page: "drawing", slider: "brushSizeSlider", at: 1,
              property: "brushSize", stored: 24, text: "24 px", frac: 1 },
            { tag: "smoothing at the right end", page: "drawing", slider: "smoothingSlider", at: 1,
              property: "strokeSmoothing", stored: 3, text: "3", frac: 1 },
            { tag: "smoothing at the left end", page: "drawing", slider: "smoothingSlider", at: 0,
              property: "strokeSmoothing", stored: 0, text: "0", frac: 0 }
        ]
    }

    function test_clampedSliders(data) {
        showPage(data.page)
        const slider = child(data.slider)
        const track = findChild(slider, "track")
        const y = track.height / 2
        // Press in the middle, then drag past the chosen end: the value reported last is that end's.
        mousePress(track, track.width / 2, y)
        mouseMove(track, data.at === 0 ? -40 : track.width + 40, y)
        mouseRelease(track, data.at === 0 ? -40 : track.width + 40, y)
        tryCompare(settingsManager, data.property, data.stored, 5000)
        compare(findChild(slider, "readout").text, data.text)
        fuzzyCompare(slider.frac, data.frac, 1e-9)
        const knob = findChild(slider, "knob")
        const expectedX = Math.max(0, Math.min(track.width - knob.width, track.width * data.frac - knob.width / 2))
        fuzzyCompare(knob.x, expectedX, 1e-6)
        fuzzyCompare(findChild(slider, "fill").width, track.width * data.frac, 1e-6)
    }

    // Values set elsewhere (toolbar scrubber, brush shortcuts) that lie outside a slider's range.
    function test_outsideValues_data() {
        return [
            { tag: "radius below the range", page: "spotlight", slider: "radiusSlider", setter: "setSpotlightRadius",
              value: 60, text: "60 px", atEnd: "left" },
            { tag: "brush size below the range", page: "drawing", slider: "brushSizeSlider", setter: "setBrushSize",
              value: 1, text: "1 px", atEnd: "left" },
            { tag: "brush size above the range", page: "drawing", slider: "brushSizeSlider", setter: "setBrushSize",
              value: 32, text: "32 px", atEnd: "right" }
        ]
    }

    function test_outsideValues(data) {
        showPage(data.page)
        const slider = child(data.slider)
        settingsManager[data.setter](data.value)
        compare(findChild(slider, "readout").text, data.text)
        const track = findChild(slider, "track")
        const knob = findChild(slider, "knob")
        compare(knob.x, data.atEnd === "left" ? 0 : track.width - knob.width)
        compare(findChild(slider, "fill").width, data.atEnd === "left" ? 0 : track.width)
    }

    function test_scaleDragResizesPanelUnrounded() {
        const slider = child("uiScaleSlider")
        const track = findChild(slider, "track")
        mousePress(track, track.width / 2, track.height / 2)
        tryVerify(() => Math.abs(settingsManager.uiScale - 1.1) < 0.02, 5000)
        const stored = settingsManager.uiScale
        compare(panel.width, AppTheme.px(980))
        compare(findChild(slider, "readout").text, stored.toFixed(2))
        mouseRelease(track, track.width / 2, track.height / 2)
    }

    // The switch never assigns its own state: it follows the store in both directions, also after clicks.
    function test_controlledSwitches_data() {
        return [
            { tag: "confirm quit", page: "general", name: "confirmQuitSwitch", property: "confirmQuit",
              setter: "setConfirmQuit" },
            { tag: "clear on pause", page: "general", name: "clearOnPauseSwitch", property: "clearOnPause",
              setter: "setClearOnPause" },
            { tag: "smooth tracking", page: "spotlight", name: "smoothTrackingSwitch",
              property: "spotlightSmoothTracking", setter: "setSpotlightSmoothTracking" },
            { tag: "hide while typing", page: "spotlight", name: "hideWhileTypingSwitch",
              property: "hideSpotlightWhileTyping", setter: "setHideSpotlightWhileTyping" },
            { tag: "toolbar while drawing", page: "drawing", name: "toolbarWhileDrawingSwitch",
              property: "showToolbarWhileDrawing", setter: "setShowToolbarWhileDrawing" },
            { tag: "undo and redo", page: "drawing", name: "undoRedoSwitch", property: "undoRedoEnabled",
              setter: "setUndoRedoEnabled" }
        ]
    }

    function test_controlledSwitches(data) {
        showPage(data.page)
        const sw = child(data.name)
        const start = settingsManager[data.property]
        compare(sw.checked, start)
        mouseClick(sw)
        compare(settingsManager[data.property], !start)
        compare(sw.checked, !start)
        // Still bound after the click: a change made elsewhere shows at once.
        settingsManager[data.setter](start)
        compare(sw.checked, start)
        mouseClick(sw)
        mouseClick(sw)
        compare(settingsManager[data.property], start)
        compare(sw.checked, start)
    }

    // A switch whose owner ignores the report stays as it was: knob and colour do not move.
    function test_switchIgnoredByItsOwnerStaysPut() {
        const sw = createTemporaryObject(lonelySwitchComponent, testCase, { checked: true })
        const spy = createTemporaryObject(spyComponent, testCase, { target: sw, signalName: "toggled" })
        const knob = findChild(sw, "knob")
        tryCompare(knob, "x", sw.width - knob.width - AppTheme.px(2), 5000)
        mouseClick(sw)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], false)
        verify(sw.checked)
        compare(knob.x, sw.width - knob.width - AppTheme.px(2))
    }

    Component {
        id: lonelySwitchComponent
        SettingsWindowMac.MacSwitch {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_toolSegment_data() {
        return [
            { tag: "ellipse stores circle", label: "circle", stored: "circle" },
            { tag: "rect stores rectangle", label: "rectangle", stored: "rectangle" },
            { tag: "highlight stores highlighter", label: "highlighter", stored: "highlighter" },
            { tag: "pen again is no change", label: "pen", stored: "pen" }
        ]
    }

    function test_toolSegment(data) {
        showPage("drawing")
        const segment = child("toolSegment")
        const option = findChild(segment, "option_" + data.label)
        mouseClick(option)
        compare(settingsManager.defaultDrawingTool, data.stored)
        compare(segment.value, data.stored)
        for (const value of ["pen", "arrow", "rectangle", "circle", "highlighter"]) {
            const box = findChild(segment, "option_" + value)
            compare(box.isSelected, value === data.stored, value)
        }
    }

    function test_swatches_data() {
        return [
            { tag: "default yellow", stored: "#F4C24A", click: "", marked: "#F4C24A" },
            { tag: "lower case still marks", stored: "#5da8f0", click: "", marked: "#5DA8F0" },
            { tag: "lower case clicked is no change", stored: "#5da8f0", click: "#5DA8F0", marked: "#5DA8F0",
              after: "#5da8f0" },
            { tag: "click white", stored: "#F4C24A", click: "#FFFFFF", marked: "#FFFFFF", after: "#FFFFFF" },
            { tag: "unknown colour marks nothing", stored: "#123456", click: "", marked: "" }
        ]
    }

    function test_swatches(data) {
        settingsManager.setDefaultDrawingColor(data.stored)
        showPage("drawing")
        if (data.click !== "")
            mouseClick(child("swatch_" + data.click))
        if (data.after !== undefined)
            compare(settingsManager.defaultDrawingColor, data.after)
        for (const value of ["#F05D5D", "#F4C24A", "#5EC27A", "#5DA8F0", "#C57BE0", "#FFFFFF"])
            compare(child("swatch_" + value).selected, value === data.marked, value)
    }

    function test_brushShortcutMovesShownSlider() {
        showPage("drawing")
        const slider = child("brushSizeSlider")
        settingsManager.setBrushSize(settingsManager.brushSize + 1)
        compare(findChild(slider, "readout").text, "6 px")
        fuzzyCompare(slider.frac, 4 / 22, 1e-9)
    }

    function test_windowButtons_data() {
        return [
            { tag: "close", index: 0, hides: 1 },
            { tag: "minimise does nothing", index: 1, hides: 0 },
            { tag: "zoom does nothing", index: 2, hides: 0 }
        ]
    }

    function test_windowButtons(data) {
        mouseClick(findChild(panel, "traffic" + data.index))
        compare(appController.hideCalls, data.hides)
    }

    // Clicks and wheel turns on empty parts stop at the panel: a mouse area behind it sees nothing.
    function test_inputGuard() {
        const behind = createTemporaryObject(behindComponent, testCase)
        panel.z = 1
        showPage("general")
        const sidebar = findChild(panel, "sidebarPane")
        mouseClick(sidebar, sidebar.width / 2, sidebar.height - 20)
        mouseWheel(sidebar, sidebar.width / 2, sidebar.height - 20, 0, -120)
        const content = findChild(panel, "contentPane")
        mouseClick(content, content.width / 2, content.height - 10)
        mouseClick(page(), page().width / 2, page().height - 5)
        compare(behind.presses, 0)
        compare(behind.wheels, 0)
        compare(appController.hideCalls, 0)
        compare(panel.currentPage, 0)
    }

    Component {
        id: behindComponent
        MouseArea {
            property int presses: 0
            property int wheels: 0
            anchors.fill: parent
            onPressed: presses += 1
            onWheel: wheels += 1
        }
    }

    // The top of the first row lies under the sidebar's drag strip: a drag there moves the panel.
    function test_dragStripOverFirstRow() {
        showPage("spotlight")
        const first = findChild(panel, "nav_general")
        const strip = findChild(panel, "sidebarDragStrip")
        const rowTop = first.mapToItem(strip, 0, 0).y
        verify(rowTop < strip.height)
        const startX = panel.x
        const startY = panel.y
        mousePress(first, 20, 2)
        for (let step = 1; step <= 10; ++step)
            mouseMove(first, 20 + step * 8, 2 + step * 6)
        mouseRelease(first, 100, 62)
        verify(panel.x > startX)
        verify(panel.y > startY)
        compare(panel.currentPage, 1)
        compare(page().objectName, "spotlightPage")
    }
}
