import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "FloatingToolbar"
    when: windowShown
    visible: true
    width: 1400
    height: 700

    // The controller members the toolbar reads and calls; every call is written to `calls` in order.
    property QtObject appController: QtObject {
        property string currentTool: "cursor"
        property bool overlayEnabled: true
        property string currentPenColor: "#F4C24A"
        property bool magnifierEnabled: false
        property bool recordingAvailable: false
        property int recordingState: 0
        property int recordingElapsed: 0
        property bool captureInProgress: false
        property bool toolbarMoving: false
        property point cursor: Qt.point(0, 0)
        property bool moveResult: false
        property var calls: []
        // Called on every logged call, so a test can see what else held at that moment.
        property var observer: null

        signal recordingSaved(string path)

        function log(entry) {
            calls = calls.concat([observer ? entry + "@" + observer() : entry])
        }
        function setTool(tool) {
            log("setTool:" + tool)
            currentTool = tool
        }
        function toggleOverlay() {
            log("toggleOverlay")
            overlayEnabled = !overlayEnabled
        }
        function setOverlayEnabled(enabled) {
            log("setOverlayEnabled:" + enabled)
            overlayEnabled = enabled
        }
        function setCurrentPenColor(color) {
            log("setCurrentPenColor:" + color)
            currentPenColor = color
        }
        function openColorDialog() { log("openColorDialog") }
        function toggleMagnifier() { log("toggleMagnifier") }
        function clearDrawing() { log("clearDrawing") }
        function showSettings() { log("showSettings") }
        function captureRegion() { log("captureRegion") }
        function captureFullScreen() { log("captureFullScreen") }
        function startRecording() { log("startRecording") }
        function pauseResumeRecording() { log("pauseResumeRecording") }
        function stopRecording() { log("stopRecording") }
        function revealInFolder(path) { log("revealInFolder:" + path) }
        function cursorPos() { return cursor }
        function beginToolbarMove() {
            log("beginToolbarMove")
            toolbarMoving = true
        }
        function endToolbarMove() {
            log("endToolbarMove")
            toolbarMoving = false
            return moveResult
        }
    }

    Component {
        id: toolbarComponent
        FloatingToolbar {
            x: 37
            y: 11
        }
    }

    SignalSpy { id: moveSpy; signalName: "dragMoveTo" }
    SignalSpy { id: finishSpy; signalName: "dragFinished" }
    SignalSpy { id: quitSpy; signalName: "quitRequested" }

    function px(v) { return AppTheme.px(v) }

    function makeToolbar() {
        const toolbar = createTemporaryObject(toolbarComponent, testCase)
        verify(toolbar)
        moveSpy.target = toolbar
        finishSpy.target = toolbar
        quitSpy.target = toolbar
        moveSpy.clear()
        finishSpy.clear()
        quitSpy.clear()
        waitForRendering(toolbar)
        appController.calls = []
        return toolbar
    }

    function part(toolbar, name) {
        const item = findChild(toolbar, name)
        verify(item, "no item " + name)
        return item
    }

    function colorIs(item, expected) {
        return Qt.colorEqual(item.color, expected)
    }

    function addStroke() {
        drawingModel.beginStroke(Qt.point(10, 10), "pen", 4, "#ff0000")
        drawingModel.appendPoint(Qt.point(40, 40))
        drawingModel.endStroke()
    }

    function init() {
        appController.currentTool = "cursor"
        appController.overlayEnabled = true
        appController.currentPenColor = "#F4C24A"
        appController.recordingAvailable = false
        appController.toolbarMoving = false
        appController.moveResult = false
        appController.observer = null
        appController.calls = []
        settingsManager.setBrushSize(5)
        settingsManager.setSpotlightRadius(120)
        settingsManager.undoRedoEnabled = true
        settingsManager.resetHotkeys()
        // Switching undo off drops the history, so every test starts with nothing to undo.
        drawingModel.undoRedoEnabled = false
        drawingModel.clear()
        drawingModel.undoRedoEnabled = true
    }

    // --- frame, hit rectangles and height -------------------------------------------------------------------

    function test_restingGeometry() {
        const toolbar = makeToolbar()
        const bg = part(toolbar, "bg")
        const handle = part(toolbar, "dragHandle")
        compare(toolbar.bg, bg)
        verify(bg.width > handle.width)
        compare(toolbar.width, bg.width + px(20))
        compare(toolbar.height, AppTheme.toolbarChromeHeight + px(22))
        // The pill and the handle strip above it, in the parent's coordinates; margins beside and below are out.
        compare(toolbar.toolbarRect, Qt.rect(37 + bg.x, 11, bg.width, px(14) + AppTheme.toolbarChromeHeight))
        compare(handle.y + handle.height, bg.y)
        compare(toolbar.toastRect, Qt.rect(0, 0, 0, 0))
        // Outside Windows the magnifier and its separator take no room.
        compare(part(toolbar, "magnifierBtn").visible, AppTheme.isWindows)
    }

    function test_openMenusGrowTheHeightAndTheRect_data() {
        return [
            { tag: "pause menu", pause: true, pauseShare: true },
            { tag: "swatch menu", swatch: true, swatchShare: true },
            { tag: "capture menu", capture: true, fixedShare: true },
            { tag: "record menu with recording", record: true, recording: true, fixedShare: true },
            { tag: "record menu without recording", record: true, recording: false },
            { tag: "capture and record menus count once", capture: true, record: true, recording: true,
              fixedShare: true },
            { tag: "pause and capture menus", pause: true, capture: true, pauseShare: true, fixedShare: true },
            { tag: "pause and swatch menus", pause: true, swatch: true, pauseShare: true, swatchShare: true },
        ]
    }

    function test_openMenusGrowTheHeightAndTheRect(data) {
        appController.recordingAvailable = data.recording === true
        const toolbar = makeToolbar()
        const r0 = toolbar.toolbarRect
        const restingRect = Qt.rect(r0.x, r0.y, r0.width, r0.height)
        const restingHeight = toolbar.height
        const pauseMenu = part(toolbar, "pauseMenu")
        const swatchMenu = part(toolbar, "swatchCtxMenu")

        if (data.pause)
            pauseMenu.visible = true
        if (data.swatch)
            mouseClick(part(toolbar, "swatch0"), 5, 5, Qt.RightButton)
        if (data.capture)
            part(toolbar, "captureMenu").visible = true
        if (data.record)
            part(toolbar, "recordMenu").visible = true

        let extra = 0
        if (data.pauseShare)
            extra += px(8) + 4 * AppTheme.menuItemHeight + 1 + px(12)
        if (data.swatchShare)
            extra += px(6) + px(66) + 1 + AppTheme.menuItemHeight + px(12)
        if (data.fixedShare)
            extra += px(142)

        // The rectangle follows at once; the height animates to the same growth.
        compare(toolbar.toolbarRect,
                Qt.rect(restingRect.x, restingRect.y, restingRect.width, restingRect.height + extra))
        if (extra > 0)
            verify(toolbar.height < restingHeight + extra)
        tryCompare(toolbar, "height", restingHeight + extra, 5000)

        pauseMenu.visible = false
        swatchMenu.close()
        part(toolbar, "captureMenu").visible = false
        part(toolbar, "recordMenu").visible = false
        compare(toolbar.toolbarRect, restingRect)
        tryCompare(toolbar, "height", restingHeight, 5000)
    }

    // Each menu is built at its first opening, and that opening looks like every later one: the panel starts
    // closed and fades in, and it is laid out at its full size at once.
    function test_menusAreBuiltAtTheFirstOpening_data() {
        return [
            { tag: "pause menu", menu: "pauseMenu", row: "quitRow", panel: "" },
            { tag: "capture menu", menu: "captureMenu", row: "fullScreenRow", panel: "captureMenuPanel" },
            { tag: "record menu", menu: "recordMenu", row: "recordDisplayRow", panel: "recordMenuPanel" },
            { tag: "swatch menu", menu: "swatchCtxMenu", row: "customColour", panel: "panel" },
        ]
    }

    function test_menusAreBuiltAtTheFirstOpening(data) {
        appController.recordingAvailable = true
        const toolbar = makeToolbar()
        const menu = part(toolbar, data.menu)
        verify(!findChild(menu, data.row), "rows exist before the first opening")
        const restingHeight = toolbar.settledHeight

        for (let opening = 1; opening <= 2; ++opening) {
            if (data.menu === "swatchCtxMenu")
                mouseClick(part(toolbar, "swatch0"), 5, 5, Qt.RightButton)
            else
                menu.visible = true
            const panel = data.panel === "" ? menu : part(menu, data.panel)
            const row = part(menu, data.row)
            verify(panel.opacity < 1, "opening " + opening + " starts closed")
            verify(row.y + row.height <= panel.height, "opening " + opening + " lays the rows out at once")
            verify(toolbar.settledHeight > restingHeight)
            tryCompare(panel, "opacity", 1, 5000)
            compare(panel.scale, 1)

            if (data.menu === "swatchCtxMenu")
                menu.close()
            else
                menu.visible = false
            tryCompare(panel, "opacity", 0, 5000)
            compare(toolbar.settledHeight, restingHeight)
        }
    }

    function test_toastRectFollowsTheToastOpacity_data() {
        return [
            { tag: "hidden", opacity: 0, shown: false },
            { tag: "first frame of the fade-in", opacity: 0.01, shown: true },
            { tag: "shown", opacity: 1, shown: true },
        ]
    }

    function test_toastRectFollowsTheToastOpacity(data) {
        const toolbar = makeToolbar()
        const toast = part(toolbar, "recSavedToast")
        toolbar.x = 37
        toolbar.y = 11
        // The toast places itself under the pill and fades; judge the rectangle once the fade has arrived.
        toast.opacity = data.opacity
        tryCompare(toast, "opacity", data.opacity, 5000)
        verify(toast.width > 0 && toast.height > 0)
        compare(toolbar.toastRect, data.shown ? Qt.rect(37 + toast.x, 11 + toast.y, toast.width, toast.height)
                                              : Qt.rect(0, 0, 0, 0))
    }

    // --- shared helpers ---------------------------------------------------------------------------------------

    function test_shortcutLabel_data() {
        const linux = AppTheme.isLinux
        return [
            { tag: "default", action: "undo", expected: "Ctrl+Z" },
            { tag: "not a hotkey action", action: "noSuchAction", expected: "" },
            { tag: "rebound with Win", action: "toggleOverlay", bind: "Ctrl+Shift+Win+P",
              expected: linux ? "Ctrl+Shift+Super+P" : "Ctrl+Shift+Win+P" },
            { tag: "rebound without Win", action: "clear", bind: "Alt+K", expected: "Alt+K" },
        ]
    }

    function test_shortcutLabel(data) {
        const toolbar = makeToolbar()
        if (data.bind)
            settingsManager.setHotkeyForAction(data.action, data.bind)
        compare(toolbar.shortcutLabel(data.action), data.expected)
    }

    function test_rebindingRefreshesEveryLabel() {
        const toolbar = makeToolbar()
        const pauseMenu = part(toolbar, "pauseMenu")
        pauseMenu.visible = true
        const pauseShortcut = findChild(part(toolbar, "pauseRow"), "shortcut")
        const undo = part(toolbar, "undoBtn")
        compare(pauseShortcut.text, "F5")
        compare(undo.toolTip, "Undo  Ctrl+Z")
        settingsManager.setHotkeyForAction("toggleOverlay", "Win+F9")
        settingsManager.setHotkeyForAction("undo", "Ctrl+Alt+U")
        compare(pauseShortcut.text, AppTheme.isLinux ? "Super+F9" : "Win+F9")
        compare(undo.toolTip, "Undo  Ctrl+Alt+U")
        compare(part(toolbar, "clearBtn").toolTip, "Clear all  Ctrl+Shift+K")
    }

    function test_normalizedColor_data() {
        return [
            { tag: "null", value: null, expected: "" },
            { tag: "undefined", value: undefined, expected: "" },
            { tag: "empty", value: "", expected: "" },
            { tag: "upper-case text", value: "#F4C24A", expected: "#f4c24a" },
            { tag: "eight digits stay eight", value: "#FFF4C24A", expected: "#fff4c24a" },
            { tag: "colour name", value: "Red", expected: "red" },
            { tag: "opaque colour value", value: Qt.rgba(1, 0, 0, 1), expected: "#ff0000" },
            { tag: "translucent colour value", value: Qt.rgba(1, 0, 0, 0.5), expected: "#80ff0000" },
        ]
    }

    function test_normalizedColor(data) {
        const toolbar = makeToolbar()
        compare(toolbar.normalizedColor(data.value), data.expected)
    }

    // --- pause button and menu --------------------------------------------------------------------------------

    function test_pauseButtonPresses_data() {
        return [
            { tag: "quick click toggles", moves: [], toggles: true, menu: false },
            { tag: "move below the threshold still toggles", moves: [[2, 2]], toggles: true, menu: false },
            { tag: "a move of 5 cancels the hold and the click", moves: [[3, 2]], toggles: false, menu: false,
              cancelled: true },
            { tag: "back near the press point stays cancelled", moves: [[5, 0], [0, 0]], toggles: false, menu: false,
              cancelled: true },
            { tag: "holding opens the menu", moves: [], hold: true, toggles: false, menu: true },
            { tag: "right press opens the menu at once", right: true, moves: [[20, 0]], toggles: false, menu: true },
        ]
    }

    function test_pauseButtonPresses(data) {
        const toolbar = makeToolbar()
        const button = part(toolbar, "pauseBtn")
        const area = part(toolbar, "pauseMA")
        const menu = part(toolbar, "pauseMenu")
        const hold = part(toolbar, "longPressAnim")
        const ring = part(toolbar, "progressRing")
        const x0 = 10
        const y0 = 10
        compare(hold.duration, 400)
        // A release meant to come before the hold ends must not depend on how busy the machine is.
        if (!data.hold)
            hold.duration = 600000
        mousePress(area, x0, y0, data.right ? Qt.RightButton : Qt.LeftButton)
        if (data.right) {
            verify(menu.visible)
            verify(!hold.running)
        }
        for (const m of data.moves)
            mouseMove(area, x0 + m[0], y0 + m[1])
        if (data.cancelled) {
            verify(!hold.running)
            compare(button.longPressProgress, 0)
        }
        if (data.hold) {
            tryCompare(menu, "visible", true, 5000)
            verify(ring.visible)
        }
        if (data.right)
            verify(!ring.visible)
        mouseRelease(area, x0 + (data.moves.length ? data.moves[data.moves.length - 1][0] : 0), y0,
                     data.right ? Qt.RightButton : Qt.LeftButton)
        compare(appController.calls, data.toggles ? ["toggleOverlay"] : [])
        compare(menu.visible, data.menu)
        compare(button.longPressProgress, 0)
        compare(button.pointerMoved, false)
        compare(button.secondaryPress, false)
        verify(!ring.visible)
    }

    function test_progressRingTracesTheHold() {
        const toolbar = makeToolbar()
        const button = part(toolbar, "pauseBtn")
        const ring = part(toolbar, "progressRing")
        mousePress(part(toolbar, "pauseMA"), 10, 10)
        part(toolbar, "longPressAnim").stop()
        // Half the outline, clockwise from the top-left: the top, the right edge and their corners.
        button.longPressProgress = 0.5
        verify(ring.visible)
        waitForRendering(ring)
        const image = grabImage(testCase)
        const at = (x, y) => {
            const p = ring.mapToItem(testCase, x, y)
            return image.pixel(Math.round(p.x), Math.round(p.y))
        }
        const accentLike = c => c.r > 0.8 && c.g < 0.5 && c.b < 0.3
        const rightEdge = at(ring.width - 2, ring.height / 2)
        const leftEdge = at(2, ring.height / 2)
        verify(accentLike(rightEdge), "right edge " + rightEdge)
        verify(!accentLike(leftEdge), "left edge " + leftEdge)
        mouseRelease(part(toolbar, "pauseMA"), 10, 10)
        verify(!ring.visible)
    }

    function test_clickWithTheMenuOpenTogglesAndKeepsIt() {
        const toolbar = makeToolbar()
        const menu = part(toolbar, "pauseMenu")
        menu.visible = true
        part(toolbar, "longPressAnim").duration = 600000
        mouseClick(part(toolbar, "pauseMA"))
        compare(appController.calls, ["toggleOverlay"])
        verify(menu.visible)
        const row = part(toolbar, "pauseRow")
        compare(row.label, "Resume overlay")
        compare(row.iconSource, "qrc:/qt/qml/QuorvelApp/src/assets/icons/play.svg")
    }

    function test_pauseMenuRows_data() {
        return [
            { tag: "pause", row: "pauseRow", calls: ["toggleOverlay@false"] },
            { tag: "settings", row: "settingsRow", calls: ["showSettings@false"],
              label: AppTheme.isLinux ? "Preferences…" : "Settings…", shortcut: "F6" },
            { tag: "about", row: "aboutRow", calls: ["showSettings@false"], label: "About Quorvel", shortcut: "" },
            { tag: "quit", row: "quitRow", calls: [], quits: true, label: "Quit Quorvel", shortcut: "Ctrl+Shift+Q" },
        ]
    }

    function test_pauseMenuRows(data) {
        const toolbar = makeToolbar()
        const menu = part(toolbar, "pauseMenu")
        mousePress(part(toolbar, "pauseMA"), 5, 5, Qt.RightButton)
        mouseRelease(part(toolbar, "pauseMA"), 5, 5, Qt.RightButton)
        verify(menu.visible)
        const row = part(toolbar, data.row)
        if (data.label !== undefined) {
            compare(row.label, data.label)
            compare(row.shortcut, data.shortcut)
        }
        // Each call notes whether the menu was still open at that moment.
        appController.observer = () => menu.visible
        let menuOpenAtQuit = null
        toolbar.quitRequested.connect(() => menuOpenAtQuit = menu.visible)
        mouseClick(row)
        compare(appController.calls, data.calls)
        compare(quitSpy.count, data.quits ? 1 : 0)
        if (data.quits)
            compare(menuOpenAtQuit, false)
        verify(!menu.visible)
    }

    function test_pauseMenuCloses_data() {
        return [
            { tag: "another tool chosen on the toolbar", press: "tool_pen", closes: true },
            { tag: "the current tool clicked again", press: "tool_cursor", closes: false },
            { tag: "a press beside the pill", press: "margin", closes: true },
            { tag: "a press on the panel's padding", press: "panel", closes: false },
        ]
    }

    function test_pauseMenuCloses(data) {
        const toolbar = makeToolbar()
        const menu = part(toolbar, "pauseMenu")
        menu.visible = true
        waitForRendering(toolbar)
        if (data.press === "margin")
            mousePress(toolbar, 3, toolbar.height / 2)
        else if (data.press === "panel")
            mousePress(menu, menu.width - 2, menu.height - 2)
        else
            mouseClick(part(toolbar, data.press))
        compare(menu.visible, !data.closes)
    }

    function test_toolChangeElsewhereClosesThePauseMenu() {
        const toolbar = makeToolbar()
        const menu = part(toolbar, "pauseMenu")
        menu.visible = true
        appController.currentTool = "spotlight"
        verify(!menu.visible)
    }

    // --- tools and swatches -----------------------------------------------------------------------------------

    function test_toolButtons_data() {
        return [
            { tag: "another tool", overlay: true, tool: "pen", calls: ["setTool:pen"] },
            { tag: "another tool while paused resumes after", overlay: false, tool: "arrow",
              calls: ["setTool:arrow", "toggleOverlay"] },
            { tag: "the current tool while paused", overlay: false, tool: "cursor",
              calls: ["setTool:cursor", "toggleOverlay"] },
        ]
    }

    function test_toolButtons(data) {
        appController.overlayEnabled = data.overlay
        const toolbar = makeToolbar()
        const names = ["cursor", "spotlight", "pen", "arrow", "rectangle", "circle", "highlighter"]
        compare(toolbar.tools.map(t => t.id), names)
        // Paused, no tool is marked, not even the current one.
        for (const name of names)
            compare(part(toolbar, "tool_" + name).active, data.overlay && name === "cursor")
        mouseClick(part(toolbar, "tool_" + data.tool))
        compare(appController.calls, data.calls)
        for (const name of names)
            compare(part(toolbar, "tool_" + name).active, name === data.tool)
        verify(findChild(part(toolbar, "tool_" + data.tool), "underline").visible)
    }

    function test_activeSwatch_data() {
        return [
            { tag: "default colour in upper case", pen: "#F4C24A", swatch: 1 },
            { tag: "red in lower case", pen: "#f05d5d", swatch: 0 },
            { tag: "the interface text colour", pen: "#ECEEF2", swatch: 5 },
            { tag: "eight digits mark nothing", pen: "#FFF05D5D", swatch: -1 },
            { tag: "a palette colour marks no base swatch", pen: "#FF5252", swatch: -1, extra: "#FF5252" },
        ]
    }

    function test_activeSwatch(data) {
        appController.currentPenColor = data.pen
        const toolbar = makeToolbar()
        for (let i = 0; i < 6; ++i) {
            const swatch = part(toolbar, "swatch" + i)
            compare(swatch.isActive, i === data.swatch, "swatch " + i)
            compare(findChild(swatch, "ring").visible, i === data.swatch)
        }
        mouseClick(part(toolbar, "swatch0"), 5, 5, Qt.RightButton)
        const extras = part(toolbar, "paletteBlock").extraColors
        compare(extras.length, 12)
        for (const c of extras) {
            const circle = part(toolbar, "extra_" + c)
            verify(Qt.colorEqual(circle.border.color, c === data.extra ? AppTheme.accent : "#18FFFFFF"), c)
        }
    }

    function test_swatchClicks() {
        const toolbar = makeToolbar()
        const menu = part(toolbar, "swatchCtxMenu")
        const swatch = part(toolbar, "swatch3")

        mouseClick(swatch)
        compare(appController.calls, ["setCurrentPenColor:#5da8f0"])
        verify(swatch.isActive)

        // A right click opens the menu below the swatch and leaves the pen colour alone.
        appController.calls = []
        mouseClick(swatch, 5, 5, Qt.RightButton)
        compare(appController.calls, [])
        verify(menu.visible)
        const corner = swatch.mapToItem(toolbar, 0, swatch.height)
        compare(menu.atX, corner.x)
        compare(menu.atY, corner.y)
        const panel = findChild(menu, "panel")
        compare(panel.x, menu.atX)
        compare(panel.y, menu.atY)
        compare(panel.height, px(6) + px(66) + 1 + AppTheme.menuItemHeight + px(12))
        // The panel lies within the published rectangle.
        const r = toolbar.toolbarRect
        verify(toolbar.y + panel.y + panel.height <= r.y + r.height)

        // While it is open the first press on a control only closes it.
        mouseClick(part(toolbar, "tool_pen"))
        verify(!menu.visible)
        compare(appController.calls, [])
        compare(appController.currentTool, "cursor")

        mouseClick(swatch, 5, 5, Qt.RightButton)
        mouseClick(part(toolbar, "extra_#E040FB"))
        compare(appController.calls, ["setCurrentPenColor:#E040FB"])
        verify(!menu.visible)
        verify(!swatch.isActive)

        appController.calls = []
        mouseClick(swatch, 5, 5, Qt.RightButton)
        appController.observer = () => menu.visible
        mouseClick(part(toolbar, "customColour"))
        // The dialog runs while the menu is still open; it closes afterwards.
        compare(appController.calls, ["openColorDialog@true"])
        verify(!menu.visible)
    }

    // --- size scrubber ------------------------------------------------------------------------------------------

    function test_scrubberMapping_data() {
        return [
            { tag: "brush: left end", tool: "pen", at: 0, expected: 1 },
            { tag: "brush: middle rounds halves up", tool: "pen", at: 0.5, expected: 17 },
            { tag: "brush: thumb centre at the left end", tool: "cursor", at: 0.1, expected: 4 },
            { tag: "brush: dragged beyond the right end", tool: "pen", at: 0.3, dragTo: 1.6, expected: 32 },
            { tag: "brush: dragged beyond the left end", tool: "pen", at: 0.8, dragTo: -0.5, expected: 1 },
            { tag: "spotlight: left end", tool: "spotlight", at: 0, expected: 60 },
            { tag: "spotlight: middle", tool: "spotlight", at: 0.5, expected: 230 },
            { tag: "spotlight: dragged beyond the right end", tool: "spotlight", at: 0.5, dragTo: 2, expected: 400 },
        ]
    }

    function test_scrubberMapping(data) {
        appController.currentTool = data.tool
        const toolbar = makeToolbar()
        const area = part(toolbar, "sliderMA")
        const spotlight = data.tool === "spotlight"
        const y = area.height / 2
        mousePress(area, data.at * area.width, y)
        if (data.dragTo !== undefined)
            mouseMove(area, data.dragTo * area.width, y)
        mouseRelease(area, (data.dragTo !== undefined ? data.dragTo : data.at) * area.width, y)
        compare(spotlight ? settingsManager.spotlightRadius : settingsManager.brushSize, data.expected)
        // The other value is never touched.
        compare(spotlight ? settingsManager.brushSize : settingsManager.spotlightRadius, spotlight ? 5 : 120)
        compare(part(toolbar, "sizeReadout").text, data.expected + "px")
        const slider = part(toolbar, "sizeSlider")
        const thumb = part(toolbar, "thumb")
        const track = part(toolbar, "track")
        const frac = spotlight ? (data.expected - 60) / 340 : (data.expected - 1) / 31
        compare(thumb.x, frac * (track.width - thumb.width))
    }

    function test_moveWithoutPressChangesNothing() {
        const toolbar = makeToolbar()
        const area = part(toolbar, "sliderMA")
        mouseMove(area, area.width * 0.9, area.height / 2)
        mouseMove(area, area.width * 0.2, area.height / 2)
        compare(settingsManager.brushSize, 5)
        tryCompare(part(toolbar, "glow"), "opacity", 0.22, 5000)
    }

    function test_sizePreview_data() {
        return [
            { tag: "brush 1", tool: "pen", brush: 1, sz: 4 },
            { tag: "brush 2", tool: "pen", brush: 2, sz: 4 },
            { tag: "default brush", tool: "cursor", brush: 5, sz: 7, readout: "5px" },
            { tag: "brush 18", tool: "pen", brush: 18, sz: 20 },
            { tag: "brush 32", tool: "pen", brush: 32, sz: 20 },
            { tag: "spotlight", tool: "spotlight", brush: 32, sz: 14, readout: "120px", spotlight: true },
        ]
    }

    function test_sizePreview(data) {
        appController.currentTool = data.tool
        appController.currentPenColor = "#5EC27A"
        settingsManager.setBrushSize(data.brush)
        const toolbar = makeToolbar()
        const preview = part(toolbar, "sizePreview")
        const dot = part(toolbar, "previewDot")
        compare(preview.sz, px(data.sz))
        compare(dot.width, px(data.sz))
        verify(colorIs(dot, data.spotlight ? "#66FFFFFF" : "#5EC27A"))
        verify(Qt.colorEqual(dot.border.color, data.spotlight ? AppTheme.text : "transparent"))
        if (data.readout)
            compare(part(toolbar, "sizeReadout").text, data.readout)
    }

    function test_switchingToolsShowsTheOtherValueAndWritesNothing() {
        const toolbar = makeToolbar()
        const readout = part(toolbar, "sizeReadout")
        const widthBefore = toolbar.width
        compare(readout.text, "5px")
        appController.currentTool = "spotlight"
        compare(readout.text, "120px")
        appController.currentTool = "pen"
        compare(readout.text, "5px")
        compare(settingsManager.brushSize, 5)
        compare(settingsManager.spotlightRadius, 120)
        // The preview dot's width is part of the row, so a larger brush widens the toolbar.
        settingsManager.setBrushSize(30)
        tryCompare(toolbar, "width", widthBefore + px(20) - px(7), 5000)
    }

    // --- buttons ------------------------------------------------------------------------------------------------

    function test_undoAndClear() {
        const toolbar = makeToolbar()
        const undo = part(toolbar, "undoBtn")
        const clear = part(toolbar, "clearBtn")
        verify(!undo.tbEnabled)
        addStroke()
        verify(undo.tbEnabled)
        settingsManager.undoRedoEnabled = false
        verify(!undo.tbEnabled)
        settingsManager.undoRedoEnabled = true
        mouseClick(undo)
        compare(drawingModel.strokes.length, 0)
        verify(!undo.tbEnabled)
        mouseClick(clear)
        compare(appController.calls, ["clearDrawing"])
    }

    function test_disabledButtonLooksAndIgnores() {
        const toolbar = makeToolbar()
        addStroke()
        settingsManager.undoRedoEnabled = false
        const undo = part(toolbar, "undoBtn")
        const area = findChild(undo, "tbtnMA")
        const background = findChild(undo, "background")
        tryCompare(undo, "opacity", 0.35, 5000)
        compare(area.cursorShape, Qt.ArrowCursor)
        mouseMove(area, 5, 5)
        verify(area.containsMouse)
        mousePress(area, 5, 5)
        verify(colorIs(background, "transparent"))
        mouseRelease(area, 5, 5)
        compare(drawingModel.strokes.length, 1)
        // Its tool tip is still there for the hover.
        compare(undo.toolTip, "Undo  Ctrl+Z")
    }

    function test_activeButtonBackground() {
        const toolbar = makeToolbar()
        const cursor = part(toolbar, "tool_cursor")
        const area = findChild(cursor, "tbtnMA")
        const background = findChild(cursor, "background")
        mouseMove(area, 5, 5)
        tryVerify(() => colorIs(background, AppTheme.accentSoft), 5000, "hovered and active")
        mousePress(area, 5, 5)
        tryVerify(() => colorIs(background, "#18FFFFFF"), 5000, "pressed")
        mouseRelease(area, 5, 5)
        const pen = findChild(part(toolbar, "tool_pen"), "tbtnMA")
        mouseMove(pen, 5, 5)
        tryVerify(() => colorIs(findChild(part(toolbar, "tool_pen"), "background"), "#10FFFFFF"), 5000, "hovered")
    }

    // --- move gesture -------------------------------------------------------------------------------------------

    // Where a point of the handle lies on the desktop: the window's origin, the toolbar's place in it and the
    // point's place in the toolbar.
    function desktopPoint(toolbar, area, x, y) {
        const win = toolbar.Window.window
        verify(win)
        const inToolbar = area.mapToItem(toolbar, x, y)
        return Qt.point(win.x + toolbar.x + inToolbar.x, win.y + toolbar.y + inToolbar.y)
    }

    function test_moveGesture_data() {
        return [
            { tag: "click without movement", moves: [], starts: false },
            { tag: "3 to the right is not enough", moves: [[3, 0]], starts: false },
            { tag: "2 right and 2 down start the move", moves: [[2, 2]], starts: true, committed: true },
            { tag: "the move goes on back near the press point", moves: [[10, 0], [1, 0]], starts: true },
            // A hand moves on at once: by the time the press is handled the pointer is 3 and 3 further, and the
            // next move, 1 and 1 beyond that, is well past the press.
            { tag: "the pointer moved on before the press was handled", ahead: [3, 3], moves: [[4, 4]],
              starts: true },
        ]
    }

    function test_moveGesture(data) {
        appController.moveResult = data.committed === true
        const toolbar = makeToolbar()
        const area = part(toolbar, "dragHandleMA")
        const press = desktopPoint(toolbar, area, 20, 5)
        const ahead = data.ahead || [0, 0]
        appController.cursor = Qt.point(press.x + ahead[0], press.y + ahead[1])
        mousePress(area, 20, 5)
        let expectedMoves = 0
        for (const m of data.moves) {
            // The moves read the cursor from the controller, not from the event.
            appController.cursor = Qt.point(press.x + m[0], press.y + m[1])
            mouseMove(area, 20 + m[0], 5 + m[1])
            if (!data.starts)
                continue
            ++expectedMoves
            compare(appController.calls[0], "beginToolbarMove")
            compare(moveSpy.count, expectedMoves)
            // The point pressed stays under the pointer.
            compare(Array.from(moveSpy.signalArguments[expectedMoves - 1]),
                    [37 + m[0], 11 + m[1], press.x + m[0], press.y + m[1]])
        }
        compare(moveSpy.count, expectedMoves)
        mouseRelease(area, 20, 5)
        compare(appController.calls, data.starts ? ["beginToolbarMove", "endToolbarMove"] : [])
        verify(!part(toolbar, "dragHandle").dragging)
        tryCompare(finishSpy, "count", 1, 5000)
        compare(finishSpy.signalArguments[0][0], data.committed === true)
    }

    function test_moveFollowsTheWindowOrigin() {
        const toolbar = makeToolbar()
        const area = part(toolbar, "dragHandleMA")
        const press = desktopPoint(toolbar, area, 20, 5)
        appController.cursor = press
        mousePress(area, 20, 5)
        appController.cursor = Qt.point(press.x + 30, press.y + 40)
        mouseMove(area, 30, 9)
        compare(moveSpy.count, 1)
        compare(moveSpy.signalArguments[0][0], 37 + 30)
        compare(moveSpy.signalArguments[0][1], 11 + 40)
        compare(moveSpy.signalArguments[0][2], press.x + 30)
        mouseRelease(area, 30, 9)
        tryCompare(finishSpy, "count", 1, 5000)
    }

    function test_hoverOnTheHandleStartsNothing() {
        const toolbar = makeToolbar()
        const area = part(toolbar, "dragHandleMA")
        mouseMove(area, 5, 5)
        appController.cursor = Qt.point(300, 300)
        mouseMove(area, 60, 8)
        compare(appController.calls, [])
        compare(moveSpy.count, 0)
        compare(finishSpy.count, 0)
        tryVerify(() => colorIs(part(toolbar, "grip"), "#88FFFFFF"), 5000)
    }

    // --- a disabled copy, as the secondary overlays show it ---------------------------------------------------

    function test_disabledInstanceIgnoresPresses() {
        const toolbar = makeToolbar()
        toolbar.enabled = false
        const targets = ["pauseMA", "tool_pen", "swatch2", "sliderMA", "undoBtn", "clearBtn", "dragHandleMA"]
        for (const name of targets) {
            mousePress(part(toolbar, name), 6, 6, Qt.LeftButton)
            mouseRelease(part(toolbar, name), 6, 6, Qt.LeftButton)
        }
        mouseClick(part(toolbar, "swatch2"), 6, 6, Qt.RightButton)
        mouseClick(part(toolbar, "pauseMA"), 6, 6, Qt.RightButton)
        compare(appController.calls, [])
        compare(settingsManager.brushSize, 5)
        verify(!part(toolbar, "pauseMenu").visible)
        verify(!part(toolbar, "swatchCtxMenu").visible)
        // It still shows the live state.
        appController.currentTool = "rectangle"
        verify(part(toolbar, "tool_rectangle").active)
    }
}
