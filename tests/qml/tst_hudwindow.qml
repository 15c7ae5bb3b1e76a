import QtQuick
import QtQuick.Controls
import QtTest
import QuorvelApp

// The heads-up window's own rules: the rectangles it publishes, the control reveal, the toolbar hosting and
// layout resets, the settings backdrop and panels, and the screenshot feedback.
TestCase {
    id: testCase
    name: "HudWindow"
    when: windowShown
    visible: true
    width: 200
    height: 200

    // Stands in for the controller: stores what the window publishes and records the calls it makes.
    property QtObject appController: QtObject {
        property bool captureInProgress: false
        property bool regionSelecting: false
        property bool settingsVisible: false
        property bool toolbarDragging: false
        property bool toolbarMoving: false
        property bool toolbarVisible: true
        property bool magnifierEnabled: false
        property bool overlayEnabled: true
        property string currentTool: "cursor"
        property point mousePosition: Qt.point(0, 0)
        property string toolbarDragTargetDisplayId: ""
        property bool toolbarDragTargetEnabled: false
        property string captureStatus: ""
        property string captureLastPath: ""
        property string lastKeystroke: ""
        signal keystrokeChanged()
        property bool recordingAvailable: false
        property int recordingState: 0
        property int recordingElapsed: 0
        property rect toolbarRect
        property rect toastRect
        property rect statusBarRect
        property rect helpButtonRect
        property rect shortcutCardRect
        property rect controlsRevealRect
        property rect modalRect
        property bool cursorInRevealStrip: false
        property rect controlWorkArea
        property point cursor: Qt.point(-100, -100)
        property var calls: []
        signal mouseClicked(point pos, int buttons)
        signal regionCaptureRequested()

        function cursorPos() { return cursor }
        function updateToolbarDrag(p) { calls.push(["updateToolbarDrag", p.x, p.y]) }
        function beginToolbarMove() { calls.push(["beginToolbarMove"]); toolbarMoving = true }
        function endToolbarMove() { calls.push(["endToolbarMove"]); toolbarMoving = false; return false }
        function commitRegionCapture(x, y, w, h) { calls.push(["commitRegionCapture", x, y, w, h]) }
        function cancelRegionCapture() { calls.push(["cancelRegionCapture"]) }
        function hideSettings() { calls.push(["hideSettings"]); settingsVisible = false }
        function setModalActive(active) { calls.push(["setModalActive", active]) }
        function refreshClickThroughState() {}
        function toggleOverlay() {}
        // Like the controller, the end of every screenshot is announced, also when the text repeats.
        function finishCapture(status, path) {
            captureLastPath = path
            if (captureStatus === status)
                captureStatusChanged()
            else
                captureStatus = status
        }
    }
    property QtObject displayManager: QtObject {
        property string controlDisplayId: "LEFT"
        signal displaysChanged()
    }
    property var macPermissions: null

    Component {
        id: hudComponent
        HudWindow {
            x: 1920
            y: 0
            width: 1280
            height: 800
            visible: true
        }
    }

    readonly property rect empty: Qt.rect(0, 0, 0, 0)

    function init() {
        appController.captureInProgress = false
        appController.regionSelecting = false
        appController.settingsVisible = false
        appController.toolbarDragging = false
        appController.toolbarMoving = false
        appController.toolbarVisible = true
        appController.captureStatus = ""
        appController.captureLastPath = ""
        appController.cursor = Qt.point(-100, -100)
        appController.cursorInRevealStrip = false
        appController.controlWorkArea = empty
        appController.recordingAvailable = false
        appController.recordingState = 0
        appController.recordingElapsed = 0
        appController.calls = []
        for (const name of ["toolbarRect", "toastRect", "statusBarRect", "helpButtonRect", "shortcutCardRect",
                            "controlsRevealRect", "modalRect"])
            appController[name] = empty
        settingsManager.setOverlayControlsAlwaysVisible(true)
    }

    function cleanup() {
        settingsManager.setOverlayControlsAlwaysVisible(true)
        settingsManager.setKeystrokePosition(1)
    }

    function createHud(properties) {
        const hud = createTemporaryObject(hudComponent, testCase, properties || {})
        verify(hud)
        // The window's completion queues the first publication of every rectangle.
        tryVerify(() => appController.controlsRevealRect.width > 0 || !hud.uiVisible)
        return hud
    }

    function child(hud, name) {
        const item = findChild(hud.contentItem, name)
        verify(item, name)
        return item
    }

    function sameRect(a, b) {
        return a.x === b.x && a.y === b.y && a.width === b.width && a.height === b.height
    }

    function callsNamed(name) {
        return appController.calls.filter(c => c[0] === name)
    }

    function test_pointInRect_data() {
        const r = Qt.rect(10, 20, 30, 40)
        return [
            { tag: "inside", point: Qt.point(25, 30), rect: r, inside: true },
            { tag: "top-left corner", point: Qt.point(10, 20), rect: r, inside: true },
            { tag: "right edge", point: Qt.point(40, 30), rect: r, inside: true },
            { tag: "bottom-right corner", point: Qt.point(40, 60), rect: r, inside: true },
            { tag: "just past the right edge", point: Qt.point(40.5, 30), rect: r, inside: false },
            { tag: "just above", point: Qt.point(25, 19.5), rect: r, inside: false },
            { tag: "empty rectangle holds not even the origin", point: Qt.point(0, 0), rect: Qt.rect(0, 0, 0, 0),
              inside: false },
            { tag: "no width", point: Qt.point(10, 30), rect: Qt.rect(10, 20, 0, 40), inside: false },
            { tag: "no rectangle", point: Qt.point(0, 0), rect: undefined, inside: false },
        ]
    }

    function test_pointInRect(data) {
        const hud = createHud()
        compare(hud.pointInRect(data.point, data.rect), data.inside)
    }

    // What the controller is told, in desktop coordinates (the window lies at x 1920).
    function test_publishedRects_data() {
        return [
            { tag: "chrome shown", toolbar: true, badge: true, strip: true },
            { tag: "chrome hidden: only the strip", alwaysVisible: false, toolbar: false, badge: false, strip: true },
            { tag: "revealed by open settings", alwaysVisible: false, settings: true, toolbar: true, badge: true,
              strip: true },
            { tag: "screenshot under way", capture: true, toolbar: false, badge: false, strip: false },
            { tag: "region selection", region: true, toolbar: false, badge: false, strip: false },
            { tag: "toolbar hidden by the controller", toolbarVisible: false, toolbar: false, badge: true,
              strip: true },
        ]
    }

    function test_publishedRects(data) {
        settingsManager.setOverlayControlsAlwaysVisible(data.alwaysVisible !== false)
        appController.settingsVisible = !!data.settings
        appController.captureInProgress = !!data.capture
        appController.regionSelecting = !!data.region
        appController.toolbarVisible = data.toolbarVisible !== false
        const hud = createHud()
        const toolbar = child(hud, "toolbar")
        const badge = child(hud, "statusBadge")
        const r = toolbar.toolbarRect
        const expectedToolbar = data.toolbar ? Qt.rect(1920 + r.x, r.y, r.width, r.height) : empty
        const expectedBadge = data.badge ? Qt.rect(1920 + badge.x, badge.y, badge.width, badge.height) : empty
        const expectedStrip = data.strip ? Qt.rect(1920, 0, 1280, AppTheme.px(28)) : empty
        tryVerify(() => sameRect(appController.toolbarRect, expectedToolbar), 2000,
                  "toolbarRect " + appController.toolbarRect)
        tryVerify(() => sameRect(appController.statusBarRect, expectedBadge), 2000,
                  "statusBarRect " + appController.statusBarRect)
        tryVerify(() => sameRect(appController.controlsRevealRect, expectedStrip), 2000,
                  "controlsRevealRect " + appController.controlsRevealRect)
        // No recording-saved toast is up, and no permission card exists on this platform.
        verify(sameRect(appController.toastRect, empty))
        verify(sameRect(appController.modalRect, empty))
    }

    // Hidden chrome is not drawn: it fades out, slides past the nearest edge and ends invisible.
    function test_hiddenChromeLeavesTheWindow() {
        settingsManager.setOverlayControlsAlwaysVisible(false)
        const hud = createHud()
        const toolbar = child(hud, "toolbar")
        const badge = child(hud, "statusBadge")
        compare(hud.controlsChromeVisible, false)
        compare(toolbar.visible, false)
        compare(badge.visible, false)
        hud.revealControls()
        compare(hud.controlsChromeVisible, true)
        tryCompare(toolbar, "opacity", 1.0, 3000)
        verify(toolbar.visible && badge.visible)
        hud.hideControls()
        tryCompare(toolbar, "visible", false, 3000)
        tryCompare(badge, "visible", false, 3000)
        // Published rectangles ignore the slide, and are empty as soon as the chrome hides.
        verify(sameRect(appController.toolbarRect, empty))
        verify(sameRect(appController.statusBarRect, empty))
    }

    function test_revealReasons_data() {
        return [
            { tag: "setting", alwaysVisible: true, shown: true },
            { tag: "nothing", shown: false },
            { tag: "hover", hover: true, shown: true },
            { tag: "settings open", settings: true, shown: true },
            { tag: "toolbar dragged", dragging: true, shown: true },
            { tag: "toolbar moved", moving: true, shown: true },
            { tag: "setting, but a screenshot under way", alwaysVisible: true, capture: true, shown: false },
            { tag: "hover, but a region being selected", hover: true, region: true, shown: false },
        ]
    }

    function test_revealReasons(data) {
        settingsManager.setOverlayControlsAlwaysVisible(!!data.alwaysVisible)
        appController.settingsVisible = !!data.settings
        appController.toolbarDragging = !!data.dragging
        appController.toolbarMoving = !!data.moving
        appController.captureInProgress = !!data.capture
        appController.regionSelecting = !!data.region
        const hud = createHud()
        if (data.hover)
            hud.revealControls()
        compare(hud.controlsChromeVisible, data.shown)
        // The strip stays wherever the chrome could come back, and goes with the rest during a screenshot.
        tryVerify(() => (appController.controlsRevealRect.width > 0) === (!data.capture && !data.region))
    }

    // The strip takes no input: the controller tells when the pointer enters and leaves it, and that reveals the
    // controls and lets the hide timer take them away again. Nothing in the window takes the pointer there.
    function test_revealFollowsThePointerThroughTheController() {
        settingsManager.setOverlayControlsAlwaysVisible(false)
        const hud = createHud()
        verify(!hud.controlsChromeVisible)
        const strip = appController.controlsRevealRect
        verify(strip.width > 0 && strip.height > 0)
        appController.cursor = Qt.point(strip.x + 600, strip.y + 5)
        appController.cursorInRevealStrip = true
        verify(hud.controlsChromeVisible)
        verify(findChild(hud, "controlsHideTimer").running)
        appController.cursor = Qt.point(strip.x + 600, 500)
        appController.cursorInRevealStrip = false
        tryCompare(hud, "controlsRevealByHover", false, 5000)
        // Nothing hover-enabled lies along the top edge beside the toolbar.
        const topLeft = hud.contentItem.childAt(AppTheme.px(5), AppTheme.px(5))
        verify(!topLeft || !(topLeft instanceof MouseArea), "an item takes the pointer in the strip: " + topLeft)
    }

    // The toolbar's default place is the top centre of the control display's work area: below a top panel, beside
    // a side dock. The reveal strip reaches from the display's edge to below the panel.
    function test_defaultPlaceInTheWorkArea_data() {
        return [
            { tag: "whole display", area: Qt.rect(0, 0, 0, 0), left: 0, top: 0, width: 1280 },
            { tag: "top panel", area: Qt.rect(1920, 40, 1280, 760), left: 0, top: 40, width: 1280 },
            { tag: "left dock", area: Qt.rect(2020, 0, 1180, 800), left: 100, top: 0, width: 1180 },
            { tag: "a work area on another display counts as none", area: Qt.rect(0, 40, 1920, 1040), left: 0,
              top: 0, width: 1280 },
        ]
    }

    function test_defaultPlaceInTheWorkArea(data) {
        appController.controlWorkArea = data.area
        const hud = createHud()
        const toolbar = child(hud, "toolbar")
        tryCompare(toolbar, "x", data.left + Math.round((data.width - toolbar.width) / 2))
        compare(toolbar.y, data.top + AppTheme.px(14))
        hud.resetControlLayout()
        compare(toolbar.x, data.left + Math.round((data.width - toolbar.width) / 2))
        compare(toolbar.y, data.top + AppTheme.px(14))
        tryVerify(() => sameRect(appController.controlsRevealRect,
                                 Qt.rect(1920, 0, 1280, data.top + AppTheme.px(28))), 2000,
                  "controlsRevealRect " + appController.controlsRevealRect)
    }

    // The drag handle inside the heads-up window, where it lies in the reveal strip: hovering shows its colour and
    // its tool tip; a press, a click or a drag hides the tip, and once the pointer has left it stays hidden.
    function test_dragHandleHoverAndToolTip() {
        settingsManager.setFirstRunDone(true) // the first-run welcome would take every press
        const hud = createHud()
        const toolbar = child(hud, "toolbar")
        tryCompare(toolbar, "opacity", 1.0, 3000)
        const handle = findChild(toolbar, "dragHandle")
        const area = findChild(toolbar, "dragHandleMA")
        const grip = findChild(toolbar, "grip")
        verify(handle && area && grip)
        const handleTop = handle.mapToItem(hud.contentItem, 0, 0).y
        verify(handleTop < hud.controlsRevealTriggerHeight, "the handle lies in the strip: " + handleTop)
        const tip = handle.ToolTip.toolTip
        const tipShown = () => tip.visible && tip.text === "Move toolbar"
        const away = Qt.point(AppTheme.px(600), AppTheme.px(400))

        for (const gesture of ["hover", "click", "drag"]) {
            appController.cursorInRevealStrip = true // as the controller says while the pointer is up there
            mouseMove(area, area.width / 2, area.height / 2)
            tryVerify(() => area.containsMouse, 2000, gesture + ": hover reaches the handle")
            tryVerify(() => Qt.colorEqual(grip.color, "#88FFFFFF"), 2000, gesture + ": hover colour")
            tryVerify(tipShown, 3000, gesture + ": tool tip on hover")
            if (gesture !== "hover") {
                appController.cursor = handle.mapToGlobal(area.width / 2, area.height / 2)
                mousePress(area, area.width / 2, area.height / 2)
                tryVerify(() => !tip.visible, 2000, gesture + ": the press hides the tip")
                if (gesture === "drag") {
                    appController.cursor = Qt.point(appController.cursor.x + 30, appController.cursor.y + 8)
                    mouseMove(area, area.width / 2 + 30, area.height / 2 + 8)
                    compare(callsNamed("beginToolbarMove").length, 1)
                    verify(!tip.visible, "the tip stays hidden during the drag")
                    mouseRelease(area, area.width / 2 + 30, area.height / 2 + 8)
                } else {
                    mouseRelease(area, area.width / 2, area.height / 2)
                }
            }
            appController.cursorInRevealStrip = false
            mouseMove(hud.contentItem, away.x, away.y)
            tryVerify(() => !area.containsMouse, 2000, gesture + ": the pointer left the handle")
            wait(700) // longer than the tip's delay
            verify(!tip.visible, gesture + ": the tip goes when the pointer leaves")
            verify(Qt.colorEqual(grip.color, "#55FFFFFF") || !toolbar.visible, gesture + ": rest colour")
        }
    }

    function test_hideTimerWaitsForTheCursorToLeave() {
        settingsManager.setOverlayControlsAlwaysVisible(false)
        const hud = createHud()
        const timer = findChild(hud, "controlsHideTimer")
        verify(timer)
        const fired = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"triggered\" }", testCase)
        fired.target = timer

        // Resting in the strip: each timeout finds the cursor in a control rectangle and waits again.
        appController.cursor = Qt.point(1920 + 600, 5)
        hud.revealControls()
        fired.wait(5000)
        compare(hud.controlsRevealByHover, true)
        verify(timer.running)

        // On the toolbar below the strip the chrome stays too.
        tryVerify(() => appController.toolbarRect.height > 0)
        const t = appController.toolbarRect
        appController.cursor = Qt.point(t.x + t.width / 2, t.y + t.height - 1)
        fired.clear()
        fired.wait(5000)
        compare(hud.controlsRevealByHover, true)

        // Gone from every control: the next timeout hides it.
        appController.cursor = Qt.point(1920 + 600, 500)
        tryCompare(hud, "controlsRevealByHover", false, 5000)
        compare(timer.running, false)
        tryVerify(() => sameRect(appController.toolbarRect, empty))
    }

    // A press reported by the controller hides hover-revealed chrome unless it lands on a control.
    function test_globalPress_data() {
        return [
            { tag: "on the toolbar", where: "toolbar", hidden: false },
            { tag: "on the badge", where: "badge", hidden: false },
            { tag: "on the toast", where: "toast", hidden: false },
            { tag: "on the permission card", where: "modal", hidden: false },
            { tag: "in the strip beside the toolbar", where: "strip", hidden: true },
            { tag: "elsewhere on the desktop", where: "elsewhere", hidden: true },
        ]
    }

    function test_globalPress(data) {
        settingsManager.setOverlayControlsAlwaysVisible(false)
        const hud = createHud()
        hud.revealControls()
        tryVerify(() => appController.toolbarRect.width > 0 && appController.statusBarRect.width > 0)
        appController.toastRect = Qt.rect(2400, 700, 200, 40)
        appController.modalRect = Qt.rect(2200, 200, 300, 300)
        const points = {
            toolbar: Qt.point(appController.toolbarRect.x + 5, appController.toolbarRect.y + 30),
            badge: Qt.point(appController.statusBarRect.x + 2, appController.statusBarRect.y + 2),
            toast: Qt.point(2410, 710),
            modal: Qt.point(2300, 300),
            strip: Qt.point(1925, 3),
            elsewhere: Qt.point(100, 500),
        }
        appController.mouseClicked(points[data.where], 1)
        compare(hud.controlsRevealByHover, !data.hidden)
    }

    // Chrome shown by another reason is not touched by a press, and comes back only by hover.
    function test_globalPressWithoutHoverReveal() {
        const hud = createHud()
        appController.mouseClicked(Qt.point(100, 500), 1)
        compare(hud.controlsChromeVisible, true)
        compare(hud.controlsRevealByHover, false)
    }

    function test_toolbarPlacement_data() {
        return [
            { tag: "roomy window: top centre", width: 1280, height: 800 },
            { tag: "narrower than the toolbar", width: 300, height: 800 },
            { tag: "lower than the toolbar", width: 1280, height: 30 },
        ]
    }

    function test_toolbarPlacement(data) {
        const hud = createHud({ width: data.width, height: data.height })
        const toolbar = child(hud, "toolbar")
        verify(toolbar.width > 0)
        const margin = AppTheme.px(12)
        hud.resetControlLayout()
        const fitsWide = data.width - toolbar.width - margin >= margin
        const fitsHigh = data.height - toolbar.height - margin >= AppTheme.px(14)
        compare(toolbar.x, fitsWide ? Math.round((data.width - toolbar.width) / 2) : margin)
        compare(toolbar.y, fitsHigh ? AppTheme.px(14) : margin)
    }

    // The move gesture: the toolbar follows the cursor unclamped, then returns to the (bound) default place.
    function test_moveGestureHosting() {
        const hud = createHud()
        const toolbar = child(hud, "toolbar")
        toolbar.dragMoveTo(1500, -40, 3500, 60)
        compare(toolbar.x, 1500)
        compare(toolbar.y, -40)
        compare(callsNamed("updateToolbarDrag"), [["updateToolbarDrag", 3500, 60]])
        tryVerify(() => appController.toolbarRect.x === 1920 + toolbar.toolbarRect.x)

        toolbar.dragFinished(false)
        compare(toolbar.x, hud.defaultToolbarX())
        compare(toolbar.y, AppTheme.px(14))
        // Bound again: a wider window keeps it centred.
        hud.width = 1600
        tryCompare(toolbar, "x", Math.round((1600 - toolbar.width) / 2))
    }

    // A display change lays out again after 20 ms and 90 ms; the toolbar then keeps that place (a plain value).
    function test_layoutResetAfterDisplayChange() {
        const hud = createHud()
        const toolbar = child(hud, "toolbar")
        toolbar.dragMoveTo(40, 300, 100, 300)
        appController.settingsVisible = true
        const panel = hud.activeSettingsPanel()
        panel.x = 3
        panel.y = 4
        const resets = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"triggered\" }", testCase)
        resets.target = findChild(hud, "postMoveLayoutResetTimer")
        displayManager.displaysChanged()
        resets.wait(5000)
        compare(toolbar.x, Math.round((1280 - toolbar.width) / 2))
        compare(toolbar.y, AppTheme.px(14))
        compare(panel.x, Math.round((1280 - panel.width) / 2))
        compare(panel.y, Math.round((800 - panel.height) / 2))
        hud.width = 1600
        tryCompare(hud, "width", 1600)
        compare(toolbar.x, Math.round((1280 - toolbar.width) / 2))

        // The end of a move restarts the longer reset.
        resets.clear()
        toolbar.dragMoveTo(40, 300, 100, 300)
        appController.toolbarMoving = true
        appController.toolbarMoving = false
        resets.wait(5000)
        compare(toolbar.x, Math.round((1600 - toolbar.width) / 2))
    }

    function test_settingsPanelAndBackdrop() {
        const hud = createHud()
        const backdrop = child(hud, "settingsBackdrop")
        const panelNames = ["winSettings", "macSettings", "linuxSettings"]
        // No panel is built before the settings are first opened; a display change meanwhile finds none to centre.
        compare(hud.activeSettingsPanel(), null)
        compare(panelNames.map(name => findChild(hud.contentItem, name)).filter(p => p !== null), [])
        hud.resetControlLayout()
        compare(backdrop.visible, false)

        // The first opening builds the panel of the platform in use, and only that one.
        appController.settingsVisible = true
        const active = hud.activeSettingsPanel()
        verify(active !== null)
        const panels = panelNames.map(name => findChild(hud.contentItem, name))
        compare(panels.filter(p => p !== null), [active])
        compare(backdrop.visible, true)
        compare(panels.filter(p => p !== null && p.visible), [active])
        compare(active.x, Math.round((1280 - active.width) / 2))
        compare(active.y, Math.round((800 - active.height) / 2))
        verify(sameRect(appController.modalRect, empty))

        // A click inside the panel keeps the settings open; one on the backdrop closes them.
        mouseClick(active, 10, 10)
        compare(callsNamed("hideSettings").length, 0)
        // (right edge, clear of the panel and of the shortcut card pinned bottom left; the first-run welcome
        // would take the whole window)
        settingsManager.setFirstRunDone(true)
        mouseClick(backdrop, 1270, 400)
        compare(callsNamed("hideSettings").length, 1)
        compare(backdrop.visible, false)

        // Dragged aside and closed, it is centred again when next opened.
        active.x = 0
        active.y = 0
        appController.settingsVisible = true
        // The same panel: built once and kept, so what it showed survives the hiding.
        compare(hud.activeSettingsPanel(), active)
        compare(active.x, Math.round((1280 - active.width) / 2))
        compare(active.y, Math.round((800 - active.height) / 2))
    }

    function test_regionSelection() {
        const hud = createHud()
        // The selection layer is built at the first request.
        compare(findChild(hud.contentItem, "regionOverlay"), null)
        appController.regionCaptureRequested()
        const region = child(hud, "regionOverlay")
        compare(region.visible, true)
        compare(region.focus, true)

        region.committed(10.5, 20, 300, 200.25)
        compare(region.visible, false)
        compare(appController.calls, [["commitRegionCapture", 10.5, 20, 300, 200.25]])

        appController.calls = []
        appController.regionCaptureRequested()
        region.cancelled()
        compare(region.visible, false)
        compare(appController.calls, [["cancelRegionCapture"]])
        // A cancelled selection shows no toast.
        compare(child(hud, "captureToast").visible, false)
    }

    function test_captureFeedback_data() {
        const saved = "Capture saved"
        return [
            { tag: "saved, slash path", status: saved, path: "/home/a/Pictures/Quorvel/shot 1.png",
              message: saved + "  \u00B7  shot 1.png", error: false },
            { tag: "saved, backslash path", status: saved, path: "C:\\Users\\a\\Pictures\\shot.png",
              message: saved + "  \u00B7  shot.png", error: false },
            { tag: "saved, mixed separators", status: saved, path: "/mnt/c\\shots\\x.webp",
              message: saved + "  \u00B7  x.webp", error: false },
            { tag: "saved, no separator", status: saved, path: "plain.jpg", message: saved + "  \u00B7  plain.jpg",
              error: false },
            { tag: "saved, no path", status: saved, path: "", message: saved, error: false },
            { tag: "failed", status: "Screen capture failed.", path: "", message: "Screen capture failed.",
              error: true },
            { tag: "unavailable", status: "Capture is not available.", path: "",
              message: "Capture is not available.", error: true },
            { tag: "near miss counts as an error", status: "Capture saved.", path: "/x/y.png",
              message: "Capture saved.", error: true },
            { tag: "case counts", status: "capture saved", path: "/x/y.png", message: "capture saved", error: true },
        ]
    }

    function test_captureFeedback(data) {
        const hud = createHud()
        const toast = child(hud, "captureToast")
        const flash = child(hud, "captureFlash")
        const flashes = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"opacityChanged\" }",
                                                 testCase)
        flashes.target = flash
        appController.finishCapture(data.status, data.path)
        compare(toast.message, data.message)
        compare(toast.isError, data.error)
        compare(String(child(hud, "toastDot").color), data.error ? "#f06060" : "#4ade80")
        tryCompare(toast, "opacity", 1.0, 3000)
        verify(toast.visible)
        if (data.error) {
            compare(flashes.count, 0)
            compare(flash.visible, false)
        } else {
            // The flash plays and is gone again.
            tryVerify(() => flashes.count > 0, 3000)
            tryCompare(flash, "opacity", 0, 3000)
            compare(flash.visible, false)
        }
        // Neither the toast nor the flash publishes a rectangle.
        verify(sameRect(appController.toastRect, empty))
        verify(sameRect(appController.modalRect, empty))
    }

    // The flash and the toast cover much of the window: each plays in a few changes, not one per refresh, and
    // still peaks and ends where it should.
    function test_captureFeedbackTakesFewFrames() {
        const hud = createHud()
        const toast = child(hud, "captureToast")
        const flash = child(hud, "captureFlash")
        const flashValues = []
        const toastValues = []
        const noteFlash = () => flashValues.push(flash.opacity)
        const noteToast = () => toastValues.push(toast.opacity)
        flash.opacityChanged.connect(noteFlash)
        toast.opacityChanged.connect(noteToast)
        appController.finishCapture("Capture saved", "/a/shot.png")
        // Both visible at once: the flash at its peak, the toast on its way in.
        compare(flash.opacity, 0.55)
        verify(toast.opacity > 0.5)
        tryCompare(flash, "opacity", 0, 3000)
        verify(flashValues.length <= 6, "flash in " + flashValues.length + " changes")
        tryCompare(toast, "opacity", 1.0, 3000)
        verify(toastValues.length <= 3, "toast in " + toastValues.length + " changes")
        toastValues.length = 0
        tryCompare(toast, "opacity", 0, 10000)
        verify(toastValues.length <= 6, "toast out in " + toastValues.length + " changes")
        flash.opacityChanged.disconnect(noteFlash)
        toast.opacityChanged.disconnect(noteToast)
    }

    // A second result while the toast shows replaces it at once and keeps it up, without a flash for an error.
    function test_captureToastRestarts() {
        const hud = createHud()
        const toast = child(hud, "captureToast")
        const flash = child(hud, "captureFlash")
        appController.finishCapture("Capture saved", "/a/first.png")
        tryCompare(toast, "opacity", 1.0, 3000)
        tryCompare(flash, "opacity", 0, 3000)

        const drops = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"opacityChanged\" }",
                                               testCase)
        drops.target = toast
        const flashes = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"opacityChanged\" }",
                                                 testCase)
        flashes.target = flash
        appController.finishCapture("Could not save capture.", "")
        compare(toast.message, "Could not save capture.")
        compare(toast.isError, true)
        compare(drops.count, 0)
        compare(flashes.count, 0)

        appController.finishCapture("Capture saved", "/a/second.png")
        compare(toast.message, "Capture saved  \u00B7  second.png")
        compare(toast.isError, false)
        compare(drops.count, 0)
        tryVerify(() => flashes.count > 0, 3000)
    }

    function test_noPermissionCardOffMacOS() {
        const hud = createHud()
        // The card is built on macOS only.
        const card = findChild(hud.contentItem, "permissionFlow")
        compare(card !== null, AppTheme.isMacOS)
        appController.settingsVisible = true
        appController.settingsVisible = false
        compare(hud.macPermissionFlowActive, AppTheme.isMacOS && !!macPermissions)
        if (card) {
            compare(card.visible, false)
            compare(card.enabled, false)
        }
        compare(callsNamed("setModalActive"), [])
    }

    // The caps of the keystroke display never lie beneath the shortcut card: at the left, while the card is shown,
    // they stand above it; with the card closed or out of view, or the display elsewhere, they keep their place.
    function test_keystrokesStandAboveTheShortcutCard_data() {
        return [
            { tag: "left, card pinned", position: 0, pinned: true, chrome: true, above: true },
            { tag: "left, card closed", position: 0, pinned: false, chrome: true, above: false },
            { tag: "left, chrome hidden", position: 0, pinned: true, chrome: false, above: false },
            { tag: "centre, card pinned", position: 1, pinned: true, chrome: true, above: false },
            { tag: "right, card pinned", position: 2, pinned: true, chrome: true, above: false }
        ]
    }

    function test_keystrokesStandAboveTheShortcutCard(data) {
        settingsManager.setKeystrokePosition(data.position)
        settingsManager.setOverlayControlsAlwaysVisible(data.chrome)
        const hud = createHud()
        hud.shortcutPinned = data.pinned
        appController.lastKeystroke = "Ctrl+Shift+Z"
        appController.keystrokeChanged()
        const keys = child(hud, "keystrokeHud")
        const card = child(hud, "shortcutCard")
        compare(keys.parts, ["Ctrl", "Shift", "Z"])
        const bottom = keys.y + keys.height
        if (data.above) {
            verify(card.visible)
            compare(bottom, card.cardRect.y - AppTheme.px(12))
        } else {
            compare(bottom, hud.height - AppTheme.px(120))
        }
        // Wherever the card is in view, the caps do not cross it.
        if (card.visible && hud.controlsChromeVisible) {
            const r = card.cardRect
            verify(keys.x + keys.width <= r.x || r.x + r.width <= keys.x || bottom <= r.y || r.y + r.height <= keys.y,
                   "caps overlap the card")
        }
        // Closing the card puts the caps back at their place; pinning it again lifts them.
        if (data.above) {
            hud.shortcutPinned = false
            compare(keys.y + keys.height, hud.height - AppTheme.px(120))
            hud.shortcutPinned = true
            compare(keys.y + keys.height, card.cardRect.y - AppTheme.px(12))
        }
    }

    // A change of the keystroke display's position in a settings panel moves the caps at once, from any position
    // to any other, in the window that hosts them.
    function test_keystrokePositionChanges_data() {
        const rows = []
        const names = ["left", "centre", "right"]
        for (let from = 0; from < 3; ++from)
            for (let to = 0; to < 3; ++to)
                rows.push({ tag: names[from] + " to " + names[to], from: from, to: to })
        return rows
    }

    function test_keystrokePositionChanges(data) {
        // The card stays out of the way here; how the caps stand beside it is the next test's.
        settingsManager.setOverlayControlsAlwaysVisible(false)
        settingsManager.setKeystrokePosition(data.from)
        const hud = createHud()
        const keys = child(hud, "keystrokeHud")
        appController.lastKeystroke = "Ctrl+Z"
        appController.keystrokeChanged()
        const expectedX = position => [AppTheme.px(40), (hud.width - keys.width) / 2,
                                       hud.width - AppTheme.px(40) - keys.width][position]
        const placed = position => {
            fuzzyCompare(keys.x, expectedX(position), 1)
            compare(keys.y + keys.height, hud.height - AppTheme.px(120))
            compare(keys.width, findChild(keys, "hudContent").width)
        }
        placed(data.from)
        for (const position of [data.to, data.from, data.to]) {
            settingsManager.setKeystrokePosition(position)
            placed(position)
            waitForRendering(hud.contentItem)
            placed(position)
        }
    }

    // A recording under way with the slot settled at full opacity, and the slot found in the window.
    function recordingHud() {
        settingsManager.setFirstRunDone(true)
        appController.recordingAvailable = true
        appController.recordingState = 1
        appController.recordingElapsed = 65
        const hud = createHud()
        const toolbar = child(hud, "toolbar")
        const slot = findChild(toolbar, "recordSlot")
        verify(slot)
        tryCompare(toolbar, "opacity", 1.0, 3000)
        tryCompare(slot, "width", slot.wideWidth, 3000)
        tryCompare(hud, "opacity", 1.0, 3000)
        return hud
    }

    // The slot's rectangle in the window.
    function slotRect(hud) {
        const slot = findChild(hud.contentItem, "recordSlot")
        const p = slot.mapToItem(hud.contentItem, 0, 0)
        return Qt.rect(p.x, p.y, slot.width, slot.height)
    }

    // The labels go to a window of their own only while the recording runs, the slot stands still at full opacity
    // and nothing else of the window is drawn over the slot.
    function test_recordLabelsApart_data() {
        return [
            { tag: "recording, nothing over the slot", apart: true },
            { tag: "paused", state: 2, apart: false },
            { tag: "starting", state: 5, apart: false },
            { tag: "idle", state: 0, apart: false },
            { tag: "settings open", change: hud => appController.settingsVisible = true, apart: false },
            { tag: "screenshot under way", change: hud => appController.captureInProgress = true, apart: false },
            { tag: "region selection", change: hud => appController.regionSelecting = true, apart: false },
            { tag: "toolbar dragged", change: hud => appController.toolbarDragging = true, apart: false },
            { tag: "toolbar hidden by the controller", change: hud => appController.toolbarVisible = false,
              apart: false },
            { tag: "controls hidden", change: hud => settingsManager.setOverlayControlsAlwaysVisible(false),
              apart: false },
            { tag: "window hidden", change: hud => hud.visible = false, apart: false },
            { tag: "capture flash", change: hud => child(hud, "captureFlash").opacity = 0.4, apart: false },
            { tag: "pause menu open", change: hud => findChild(hud.contentItem, "pauseMenu").visible = true,
              apart: false },
            { tag: "tool tip over the slot", popup: "slot", apart: false },
            { tag: "tool tip elsewhere", popup: "elsewhere", apart: true },
            { tag: "key cap over the slot", cap: "slot", apart: false },
            { tag: "key cap elsewhere", cap: "elsewhere", apart: true },
        ]
    }

    function test_recordLabelsApart(data) {
        const hud = recordingHud()
        verify(hud.recordLabelsApart, "the settled recording slot")
        if (data.state !== undefined)
            appController.recordingState = data.state
        if (data.change)
            data.change(hud)
        if (data.popup) {
            const r = slotRect(hud)
            const tip = tipComponent.createObject(hud.contentItem, {
                x: data.popup === "slot" ? r.x + 10 : 10, y: data.popup === "slot" ? r.y + 4 : hud.height - 60
            })
            tip.open()
            tryVerify(() => tip.opened, 2000, "the tool tip shown")
            compare(hud.recordLabelsApart, data.apart)
            tip.close()
            tryVerify(() => !tip.visible, 2000)
            verify(hud.recordLabelsApart, "the tool tip gone")
            tip.destroy()
            return
        }
        if (data.cap) {
            const keys = child(hud, "keystrokeHud")
            appController.lastKeystroke = "Ctrl+Z"
            appController.keystrokeChanged()
            tryVerify(() => keys.opacity > 0, 2000)
            if (data.cap === "slot") {
                const r = slotRect(hud)
                keys.x = r.x
                keys.y = r.y
            }
        }
        tryCompare(hud, "recordLabelsApart", data.apart, 2000)
    }

    Component {
        id: tipComponent
        ToolTip {
            text: "A tip"
            delay: 0
            timeout: -1
        }
    }

    // The hand-over: the small window comes first and the slot leaves its labels out once that window has drawn;
    // the slot draws them again first and the small window goes once the slot's window has drawn them.
    function test_recordLabelsHandOver() {
        const hud = recordingHud()
        const handover = child(hud, "recordLabels")
        const slot = findChild(hud.contentItem, "recordSlot")
        const hudRec = findChild(slot, "recLabel")
        const hudTime = findChild(slot, "elapsedLabel")
        tryVerify(() => handover.labelsWindow !== null, 3000, "the labels' window made")
        const win = handover.labelsWindow
        compare(win.transientParent, hud)
        verify(win.flags & Qt.WindowTransparentForInput, "the labels' window takes no input")
        verify(win.flags & Qt.WindowDoesNotAcceptFocus, "the labels' window takes no focus")
        tryVerify(() => slot.labelsElsewhere, 5000, "the slot leaving its labels out")
        verify(win.visible && win.opacity === 1 && win.drawn, "the labels' window shown before the slot let go")
        verify(!hudRec.visible && !hudTime.visible, "the slot still draws its labels")

        // Each label lies where the slot's own stands on the desktop, with the same text, font and colour.
        const rec = findChild(win.contentItem, "recLabel")
        const time = findChild(win.contentItem, "elapsedLabel")
        for (const pair of [[rec, hudRec], [time, hudTime]]) {
            const here = pair[0].mapToItem(null, 0, 0)
            const there = pair[1].mapToItem(null, 0, 0)
            fuzzyCompare(win.x + here.x, hud.x + there.x, 0.001)
            fuzzyCompare(win.y + here.y, hud.y + there.y, 0.001)
            compare(pair[0].font.family, pair[1].font.family)
            compare(pair[0].font.pixelSize, pair[1].font.pixelSize)
            compare(pair[0].font.weight, pair[1].font.weight)
            verify(Qt.colorEqual(pair[0].color, pair[1].color))
            compare(pair[0].width, pair[1].width)
        }
        compare(rec.text, "REC")
        compare(time.text, "01:05")
        // The blink and the time change only the small window; the slot's own labels stand still.
        const heldOpacity = hudRec.opacity
        const levels = new Set()
        tryVerify(() => { levels.add(rec.opacity); return levels.size >= 3 }, 3000, "the blink in the small window")
        appController.recordingElapsed = 66
        compare(time.text, "01:06")
        compare(hudTime.text, "01:05")
        compare(hudRec.opacity, heldOpacity)

        // Handing back: the slot draws its labels again at once and the window goes after the slot's next frame.
        appController.recordingState = 2
        verify(!slot.labelsElsewhere)
        verify(hudRec.visible && hudTime.visible)
        compare(hudRec.text, "PAUSE")
        compare(hudTime.text, "01:06")
        tryVerify(() => handover.labelsWindow === null, 3000, "the labels' window released")
        verify(!win.visible, "the released window still shown")
        // Deleted, not only hidden: nothing of it stays in memory between recordings.
        tryVerify(() => win.objectName === undefined, 3000, "the released window deleted")

        // Back to recording, then the window hidden: the small window goes with it, without a frame of the hidden
        // window to wait for.
        appController.recordingState = 1
        tryVerify(() => slot.labelsElsewhere, 5000, "the labels apart again")
        hud.visible = false
        tryVerify(() => handover.labelsWindow === null, 2000, "the labels' window released with the window hidden")
        verify(!slot.labelsElsewhere)
    }
}
