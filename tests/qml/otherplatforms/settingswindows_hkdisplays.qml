import QtQuick
import QtTest
import QuorvelApp

// The Hotkeys, Displays and Portal access pages of the Windows settings panel against the real settings store, with
// stand-ins for the controller, the display model and the hotkey service. Runs with the interface platform set to
// Windows (its own ctest entry).
TestCase {
    id: testCase
    name: "SettingsWindowHotkeysDisplays"
    width: 1600
    height: 1100
    visible: true
    when: windowShown

    property QtObject appController: QtObject {
        property bool settingsVisible: true
        property bool recordingAvailable: false
        property bool linuxUsesX11Backend: false
        property bool linuxHotkeysAvailable: false
        property bool linuxInputVisualizationAvailable: false
        property bool linuxClickThroughAvailable: false
        property bool linuxPortalRequired: false
        property string linuxCapabilitySummary: ""
        signal settingsPageRequested(string pageId)
        function hideSettings() {}
        function setTool(value) {}
        function setCurrentPenColor(value) {}
        function chooseSaveFolder() {}
    }

    // Records the requests; the records themselves are set by each test, as the real model would rebuild them.
    property QtObject displayManager: QtObject {
        property var displays: []
        property var calls: []
        function setControlDisplay(id) { calls.push("control " + id) }
        function setDisplayEnabled(id, value) { calls.push("enable " + id + " " + value) }
        function resetDisplayDefaults() { calls.push("reset") }
    }

    // Like the real service, the marks have no change signal of their own: only the revision announces them.
    property QtObject hotkeyManager: QtObject {
        property int hotkeyConflictRevision: 0
        property bool suspended: false
        readonly property var marks: ({})
        function setHotkeysSuspended(value) { suspended = value }
        function hotkeyHasConflict(action) { return marks[action] === true }
        function register(conflicting) {
            for (const name in marks)
                delete marks[name]
            for (const name of conflicting)
                marks[name] = true
            hotkeyConflictRevision += 1
        }
    }

    property Item panel: null

    Component {
        id: panelComponent
        SettingsWindow {}
    }

    Component {
        id: displaysPageComponent
        WinDisplaysPage {}
    }

    Component {
        id: portalPageComponent
        WinPortalPage {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        // Its ctest entry sets the interface platform (QUORVEL_UI_PLATFORM).
        verify(AppTheme.isWindows, "the Windows panel's tests run with the interface platform set to Windows")
        settingsManager.resetDefaults()
        settingsManager.setUiScale(1.0)
        displayManager.displays = []
        displayManager.calls = []
        hotkeyManager.register([])
        hotkeyManager.hotkeyConflictRevision = 0
    }

    function cleanup() {
        panel = null
        settingsManager.resetDefaults()
    }

    function child(name, parent) {
        const found = findChild(parent || panel, name)
        verify(found, "no item " + name)
        return found
    }

    function record(id, x, y, w, h, extra) {
        const r = { id: id, displayName: "Display " + id, geometry: { x: x, y: y, width: w, height: h },
                    enabled: true, isPrimary: false, isControl: false, canDisable: true,
                    resolution: w + " × " + h, scalePercent: "100%" }
        for (const key in extra || {})
            r[key] = extra[key]
        return r
    }

    // Scrolls a page so the item shows, once the positioners have placed it.
    function scrollIntoView(page, item) {
        tryVerify(() => item.width > 0 && item.height > 0, 5000)
        waitForRendering(page)
        const at = item.mapToItem(page.contentItem, 0, 0)
        page.contentY = Math.max(0, Math.min(at.y - 20, page.contentHeight - page.height))
        waitForRendering(page)
    }

    // The list row now showing the record with that identifier (rows of replaced records may linger a moment).
    function listRow(page, id) {
        let found = null
        tryVerify(() => {
            const col = child("dispListCol", page)
            found = null
            for (let i = 0; i < col.children.length; ++i) {
                const row = col.children[i]
                if (row.objectName.indexOf("dispRow_") === 0 && row.modelData && row.modelData.id === id)
                    found = row
            }
            return found !== null
        }, 5000)
        waitForRendering(page)
        return found
    }

    function openPanel(page) {
        panel = createTemporaryObject(panelComponent, testCase, { x: 20, y: 20 })
        verify(panel)
        panel.currentPage = page
        waitForRendering(panel)
    }

    // ---- Hotkeys page

    function hkRow(actionId) {
        return child("hkRow_" + actionId, child("hotkeysPage"))
    }

    function capItems(row) {
        const keyRow = child("keyRow", row)
        const found = []
        for (let i = 0; i < keyRow.children.length; ++i) {
            if (keyRow.children[i].objectName === "keyChip")
                found.push(keyRow.children[i])
        }
        return found
    }

    function caps(row) {
        return capItems(row).map(cap => cap.label)
    }

    function test_hotkeyRowsWithDefaults_data() {
        return [
            { tag: "toggle overlay", actionId: "toggleOverlay", label: "Toggle overlay", caps: ["F5"] },
            { tag: "open settings", actionId: "openSettings", label: "Open settings", caps: ["F6"] },
            { tag: "cursor", actionId: "cursor", label: "Cursor mode", caps: ["Alt", "1"] },
            { tag: "highlighter", actionId: "highlighter", label: "Highlight tool", caps: ["Alt", "7"] },
            { tag: "exit drawing", actionId: "exitToCursor", label: "Exit drawing", caps: ["Esc"] },
            { tag: "redo", actionId: "redo", label: "Redo", caps: ["Ctrl", "Shift", "Z"] },
            { tag: "capture screen", actionId: "captureFullScreen", label: "Capture screen",
              caps: ["Ctrl", "Shift", "S"] },
            { tag: "quit", actionId: "quit", label: "Quit Quorvel", caps: ["Ctrl", "Shift", "Q"], last: true }
        ]
    }

    function test_hotkeyRowsWithDefaults(data) {
        openPanel(6)
        const row = hkRow(data.actionId)
        compare(child("rowLabel", row).text, data.label)
        compare(caps(row), data.caps)
        verify(!child("conflictPill", row).visible)
        compare(child("rowDivider", row).visible, !data.last)
        compare(row.height, 44)
    }

    function test_hotkeyRowOrder() {
        openPanel(6)
        const rows = child("hkRows")
        const order = []
        for (let i = 0; i < rows.children.length; ++i) {
            if (rows.children[i].objectName.indexOf("hkRow_") === 0)
                order.push(rows.children[i].actionId)
        }
        compare(order, ["toggleOverlay", "openSettings", "cursor", "spotlight", "pen", "arrow", "rectangle",
                        "circle", "highlighter", "exitToCursor", "undo", "redo", "clear", "captureFullScreen",
                        "captureRegion", "quit"])
        compare(child("hkCard").height, 16 * 44)
    }

    // A mark shows once the service announces a registration, on every row it names, and goes with the next one.
    function test_conflictPillsFollowTheRevision() {
        openPanel(6)
        hotkeyManager.marks["undo"] = true
        verify(!child("conflictPill", hkRow("undo")).visible, "a mark shows before its registration is announced")

        hotkeyManager.register(["undo", "quit", "exitToCursor"])
        tryVerify(() => child("conflictPill", hkRow("undo")).visible)
        verify(child("conflictPill", hkRow("quit")).visible)
        // The row asks the service; whatever the service says about a keyboard-hook binding is what shows.
        verify(child("conflictPill", hkRow("exitToCursor")).visible)
        verify(!child("conflictPill", hkRow("redo")).visible)
        compare(child("conflictPill", hkRow("undo")).children[0].text, "conflict")
        compare(child("conflictPill", hkRow("undo")).children[0].color, AppTheme.red)

        hotkeyManager.register(["quit"])
        verify(!child("conflictPill", hkRow("undo")).visible)
        verify(child("conflictPill", hkRow("quit")).visible)
    }

    // Every row reads its binding again after any change, whoever made it.
    function test_capsFollowTheStoreRevision_data() {
        return [
            { tag: "one binding changed", change: () => settingsManager.setHotkeyForAction("pen", "ctrl+alt+p"),
              row: "pen", caps: ["Ctrl", "Alt", "P"], revisions: 1 },
            { tag: "reset after a change", change: () => {
                settingsManager.setHotkeyForAction("clear", "F9")
                settingsManager.resetHotkeys()
            }, row: "clear", caps: ["Ctrl", "Shift", "K"], revisions: 2 },
            { tag: "a binding another action uses", change: () => settingsManager.setHotkeyForAction("redo", "Ctrl+Z"),
              row: "redo", caps: ["Ctrl", "Z"], revisions: 1 },
            { tag: "the same binding again", change: () => settingsManager.setHotkeyForAction("undo", "ctrl + z"),
              row: "undo", caps: ["Ctrl", "Z"], revisions: 0 }
        ]
    }

    function test_capsFollowTheStoreRevision(data) {
        openPanel(6)
        const before = settingsManager.hotkeysRevision
        data.change()
        compare(settingsManager.hotkeysRevision - before, data.revisions)
        compare(caps(hkRow(data.row)), data.caps)
        compare(hkRow(data.row).hotkeysRevision, settingsManager.hotkeysRevision)
        compare(caps(hkRow("undo")), ["Ctrl", "Z"])
    }

    // The reset always raises the store's revision, so the rows read again even when nothing changed.
    function test_resetToDefaultsButton() {
        openPanel(6)
        settingsManager.setHotkeyForAction("toggleOverlay", "Ctrl+Alt+O")
        compare(caps(hkRow("toggleOverlay")), ["Ctrl", "Alt", "O"])
        const spy = createTemporaryObject(spyComponent, testCase, { target: settingsManager,
                                                                    signalName: "hotkeysChanged" })
        const button = child("resetHotkeysBtn")
        scrollIntoView(child("hotkeysPage"), button)
        mouseClick(button)
        compare(spy.count, 1)
        compare(caps(hkRow("toggleOverlay")), ["F5"])
        compare(settingsManager.hotkeyForAction("toggleOverlay"), "F5")
        mouseClick(button)
        compare(spy.count, 2)
        compare(caps(hkRow("toggleOverlay")), ["F5"])
        // The reset button ends at the footer's right edge.
        const footer = child("hkFooter")
        compare(Math.round(button.mapToItem(footer, 0, 0).x + button.width), Math.round(footer.width))
    }

    function test_editOpensTheCaptureOverlay_data() {
        return [
            { tag: "rebinding saved", actionId: "toggleOverlay", label: "Toggle overlay", start: "F5",
              key: Qt.Key_O, mods: Qt.ControlModifier | Qt.AltModifier, save: true, stored: "Ctrl+Alt+O",
              caps: ["Ctrl", "Alt", "O"] },
            { tag: "cancelled", actionId: "pen", label: "Pen tool", start: "Alt+3", key: Qt.Key_K,
              mods: Qt.ControlModifier, save: false, stored: "Alt+3", caps: ["Alt", "3"] },
            // Bound to Escape, the first Escape closes the overlay and changes nothing.
            { tag: "escape on exit drawing", actionId: "exitToCursor", label: "Exit drawing", start: "Esc",
              key: Qt.Key_Escape, mods: Qt.NoModifier, closedByKey: true, stored: "Esc", caps: ["Esc"] }
        ]
    }

    function test_editOpensTheCaptureOverlay(data) {
        openPanel(6)
        const row = hkRow(data.actionId)
        const edit = child("editBtn", row)
        mouseClick(edit)
        compare(panel.hotkeyCaptureAction, data.actionId)
        compare(panel.hotkeyCaptureLabel, data.label)
        compare(panel.hotkeyCaptureValue, data.start)
        verify(hotkeyManager.suspended)
        tryVerify(() => child("hotkeyCaptureFocus").activeFocus, 5000)

        keyClick(data.key, data.mods)
        if (!data.closedByKey) {
            const button = child(data.save ? "captureSaveButton" : "captureCancelButton")
            mouseClick(button)
        }
        compare(panel.hotkeyCaptureAction, "")
        verify(!hotkeyManager.suspended)
        compare(settingsManager.hotkeyForAction(data.actionId), data.stored)
        compare(caps(row), data.caps)
    }

    function test_hotkeyRowSizes_data() {
        return [
            { tag: "100%", scale: 1.0, edit: 28, cap: 22 },
            { tag: "150%", scale: 1.5, edit: 42, cap: 33 }
        ]
    }

    // Rows keep their fixed height; buttons and caps follow the scale, the caps' side margins do not.
    function test_hotkeyRowSizes(data) {
        settingsManager.setUiScale(data.scale)
        openPanel(6)
        const row = hkRow("undo")
        compare(row.height, 44)
        compare(child("editBtn", row).height, data.edit)
        const cap = capItems(row)[0]
        compare(cap.height, data.cap)
        compare(cap.width, cap.children[0].implicitWidth + 16)
        compare(cap.border.color, Qt.color("#40FFFFFF"))
    }

    function test_keyCapBorderInTheLightTheme() {
        settingsManager.setWindowsTheme(1)
        openPanel(6)
        const cap = capItems(hkRow("undo"))[0]
        compare(cap.border.color, Qt.color("#40FFFFFF"))
        compare(cap.color, AppTheme.winItemHover)
    }

    // ---- Displays page: arrangement geometry

    // A page whose arrangement area is 600 by 108 pixels at scale 1.0: the column is 56 and the card 36 narrower.
    function displaysPage(pageWidth) {
        const page = createTemporaryObject(displaysPageComponent, testCase, { width: pageWidth || 692, height: 900 })
        verify(page)
        waitForRendering(page)
        return page
    }

    function test_arrangementGeometry_data() {
        return [
            { tag: "one display", displays: [[0, 0, 1920, 1080]], bounds: [0, 0, 1920, 1080], scale: 92 / 1080,
              boxes: [[218.2, 8, 163.6, 92]] },
            { tag: "side by side", displays: [[0, 0, 1920, 1080], [1920, 0, 1920, 1080]],
              bounds: [0, 0, 3840, 1080], scale: 92 / 1080,
              boxes: [[136.4, 8, 163.6, 92], [300.0, 8, 163.6, 92]] },
            { tag: "different sizes", displays: [[0, 0, 3840, 2160], [3840, 0, 640, 480]],
              bounds: [0, 0, 4480, 2160], scale: 92 / 2160,
              boxes: [[204.6, 8, 163.6, 92], [368.1, 8, 27.3, 20.4]] },
            // Tall: limited by the height and centred across.
            { tag: "stacked", displays: [[0, 0, 1920, 1080], [0, 1080, 1920, 1080]],
              bounds: [0, 0, 1920, 2160], scale: 92 / 2160,
              boxes: [[259.1, 8, 81.8, 46], [259.1, 54, 81.8, 46]] },
            // Wide and flat: limited by the width, 8 pixels at each side, centred vertically.
            { tag: "wide row of four", displays: [[0, 0, 1920, 1080], [1920, 0, 1920, 1080], [3840, 0, 1920, 1080],
                                                   [5760, 0, 1920, 1080]],
              bounds: [0, 0, 7680, 1080], scale: 584 / 7680,
              boxes: [[8, 12.94, 146, 82.13], [154, 12.94, 146, 82.13], [300, 12.94, 146, 82.13],
                      [446, 12.94, 146, 82.13]] },
            { tag: "negative coordinates", displays: [[-1920, -200, 1920, 1080], [0, 0, 1920, 1080]],
              bounds: [-1920, -200, 3840, 1280], scale: 92 / 1280,
              boxes: [[162, 8, 138, 77.625], [300, 22.375, 138, 77.625]] },
            // A tiny display keeps its corner and grows to 8 pixels.
            { tag: "minimum box", displays: [[0, 0, 7680, 4320], [7680, 4220, 50, 100]],
              bounds: [0, 0, 7730, 4320], scale: 92 / 4320,
              boxes: [[217.69, 8, 163.56, 92], [381.25, 97.87, 8, 8]] },
            // At 150 % the area is px(108) = 162 high; a page 738 wide leaves it 600 wide (margins 42 and 27).
            { tag: "interface scale 150%", uiScale: 1.5, pageWidth: 738, areaHeight: 162,
              displays: [[0, 0, 1920, 1080]], bounds: [0, 0, 1920, 1080], scale: 146 / 1080,
              boxes: [[170.22, 8, 259.56, 146]] },
            { tag: "empty list", displays: [], bounds: [0, 0, 1920, 1080], scale: 92 / 1080, boxes: [] },
            { tag: "zero width", displays: [[100, 50, 0, 1080]], bounds: [100, 50, 0, 1080], scale: 1,
              boxes: [[300, -486, 8, 1080]] }
        ]
    }

    function test_arrangementGeometry(data) {
        if (data.uiScale)
            settingsManager.setUiScale(data.uiScale)
        displayManager.displays = data.displays.map((g, i) => record("d" + i, g[0], g[1], g[2], g[3]))
        const page = displaysPage(data.pageWidth)
        const area = child("arrangePrev", page)
        compare(area.width, 600)
        compare(area.height, data.areaHeight || 108)
        compare([area.vBounds.x, area.vBounds.y, area.vBounds.w, area.vBounds.h], data.bounds)
        fuzzyCompare(area.vScale, data.scale, 1e-9)
        for (let i = 0; i < data.boxes.length; ++i) {
            const box = child("dispBox_" + (i + 1), page)
            const want = data.boxes[i]
            fuzzyCompare(box.x, want[0], 0.06, "left of box " + (i + 1))
            fuzzyCompare(box.y, want[1], 0.06, "top of box " + (i + 1))
            fuzzyCompare(box.width, want[2], 0.06, "width of box " + (i + 1))
            fuzzyCompare(box.height, want[3], 0.06, "height of box " + (i + 1))
        }
        verify(!findChild(page, "dispBox_" + (data.boxes.length + 1)))
    }

    // Boxes follow logical geometry only: a 4K display at 200 % and a full-HD one at 100 % get the same box.
    function test_boxesFollowLogicalGeometry() {
        displayManager.displays = [record("a", 0, 0, 1920, 1080, { resolution: "3840 × 2160", scalePercent: "200%" }),
                                   record("b", 1920, 0, 1920, 1080)]
        const page = displaysPage()
        const a = child("dispBox_1", page)
        const b = child("dispBox_2", page)
        compare(a.width, b.width)
        compare(a.height, b.height)
    }

    // Badges stand only on boxes wide enough for them, both tests strict. A display 368 high in the 108-pixel area
    // gives the exact scale 0.25, so a box is a quarter of the display's width.
    function test_badges_data() {
        return [
            { tag: "wide primary control", width: 1920, primary: true, control: true, showPrimary: true,
              showControl: true },
            { tag: "primary exactly 32", width: 128, primary: true, control: false, showPrimary: false,
              showControl: false },
            { tag: "primary just over 32", width: 132, primary: true, control: false, showPrimary: true,
              showControl: false },
            { tag: "control exactly 42", width: 168, primary: false, control: true, showPrimary: false,
              showControl: false },
            { tag: "control just over 42", width: 172, primary: false, control: true, showPrimary: false,
              showControl: true },
            { tag: "neither", width: 1920, primary: false, control: false, showPrimary: false, showControl: false }
        ]
    }

    function test_badges(data) {
        displayManager.displays = [record("a", 0, 0, data.width, 368, { isPrimary: data.primary,
                                                                         isControl: data.control })]
        const page = displaysPage()
        const box = child("dispBox_1", page)
        compare(child("primaryBadge", box).visible, data.showPrimary)
        compare(child("controlBadge", box).visible, data.showControl)
        if (data.showPrimary) {
            const badge = child("primaryBadge", box)
            compare(badge.y, -10)
            compare(badge.height, 14)
            fuzzyCompare(badge.x + badge.width / 2, box.width / 2, 0.5)
        }
        if (data.showControl) {
            const badge = child("controlBadge", box)
            compare(badge.y, box.height + 4)
            compare(badge.children[0].text, "Main Control")
        }
    }

    function test_boxLooks_data() {
        return [
            { tag: "control and primary", rec: { isControl: true, isPrimary: true }, fill: "accent", opacity: 1,
              border: 2, borderColor: "#F4C95D", number: "#1A1208", clickable: true },
            { tag: "primary only", rec: { isPrimary: true }, fill: "accent", opacity: 1, border: 2,
              borderColor: "winText", number: "#1A1208", clickable: true },
            { tag: "other enabled", rec: {}, fill: "accent", opacity: 1, border: 0, number: "#1A1208",
              clickable: true },
            { tag: "disabled primary", rec: { enabled: false, isPrimary: true }, fill: "winTrack", opacity: 0.35,
              border: 2, borderColor: "winText", number: "winTextDim", clickable: false }
        ]
    }

    function themeColor(name) {
        return name.charAt(0) === "#" ? Qt.color(name) : AppTheme[name]
    }

    function test_boxLooks(data) {
        displayManager.displays = [record("a", 0, 0, 1920, 1080, data.rec)]
        const page = displaysPage()
        const box = child("dispBox_1", page)
        const fill = child("boxFill", box)
        compare(fill.color, themeColor(data.fill))
        compare(fill.opacity, data.opacity)
        compare(fill.border.width, data.border)
        if (data.border > 0)
            compare(fill.border.color, themeColor(data.borderColor))
        compare(child("boxNumber", box).color, themeColor(data.number))
        compare(child("boxNumber", box).opacity, 1)
        compare(child("boxNumber", box).text, "1")
        if (data.rec.isPrimary)
            compare(child("primaryBadge", box).opacity, 1)

        mouseClick(box)
        compare(displayManager.calls, data.clickable ? ["control a"] : [])
    }

    // The current control display's box still asks: the service is the one that ignores it.
    function test_boxClicks() {
        displayManager.displays = [record("left", 0, 0, 1920, 1080, { isControl: true, isPrimary: true }),
                                   record("right", 1920, 0, 1920, 1080)]
        const page = displaysPage()
        mouseClick(child("dispBox_2", page))
        mouseClick(child("dispBox_1", page))
        compare(displayManager.calls, ["control right", "control left"])

        // The new records move the control mark.
        displayManager.displays = [record("left", 0, 0, 1920, 1080, { isPrimary: true }),
                                   record("right", 1920, 0, 1920, 1080, { isControl: true })]
        compare(child("boxFill", child("dispBox_1", page)).border.color, AppTheme.winText)
        compare(child("boxFill", child("dispBox_2", page)).border.color, Qt.color("#F4C95D"))
        verify(child("controlBadge", child("dispBox_2", page)).visible)
        verify(!child("controlBadge", child("dispBox_1", page)).visible)
    }

    // ---- Displays page: the list and its rules

    function test_listRows_data() {
        return [
            { tag: "one display", recs: [{ isPrimary: true, isControl: true, canDisable: false }],
              action: ["Main Control"], switchOn: [true], operable: [false], dividers: [false] },
            { tag: "two enabled", recs: [{ isPrimary: true, isControl: true }, {}],
              action: ["Main Control", "Set Main Control"], switchOn: [true, true], operable: [true, true],
              dividers: [true, false] },
            { tag: "control switched off", recs: [{ isPrimary: true, enabled: false, canDisable: false },
                                                 { isControl: true, canDisable: false }],
              action: ["Enable first", "Main Control"], switchOn: [false, true], operable: [true, false],
              dividers: [true, false] },
            { tag: "three with one off", recs: [{ isControl: true }, { enabled: false, canDisable: false },
                                               { isPrimary: true }],
              action: ["Main Control", "Enable first", "Set Main Control"], switchOn: [true, false, true],
              operable: [true, true, true], dividers: [true, true, false] }
        ]
    }

    function test_listRows(data) {
        displayManager.displays = data.recs.map((extra, i) => record("d" + i, 1920 * i, 0, 1920, 1080, extra))
        const page = displaysPage()
        compare(child("dispListCard", page).height, 64 * data.recs.length)
        for (let i = 0; i < data.recs.length; ++i) {
            const row = child("dispRow_" + (i + 1), page)
            const enabled = data.recs[i].enabled !== false
            const control = data.recs[i].isControl === true
            compare(row.height, 64)
            compare(child("rowDivider", row).visible, data.dividers[i], "divider of row " + (i + 1))
            compare(child("dispIdxText", row).text, String(i + 1))
            compare(child("dispIdxBadge", row).color, enabled ? AppTheme.accent : AppTheme.winTrack)
            compare(child("dispIdxText", row).color, enabled ? Qt.color("#1A1208") : AppTheme.winTextDim)
            compare(child("primaryPill", row).visible, data.recs[i].isPrimary === true)
            compare(child("dispName", row).text, "Display d" + i)
            compare(child("dispDetails", row).text, "1920 × 1080 · 100%")

            const actionText = child("dispActionText", row)
            compare(actionText.text, data.action[i], "action of row " + (i + 1))
            compare(actionText.color, control ? Qt.color("#F4C95D") : enabled ? AppTheme.winTextDim
                                                                              : AppTheme.winTextMute)
            compare(actionText.font.bold, control)
            compare(child("dispActionMA", row).enabled, enabled && !control)

            const sw = child("dispRowSwitch", row)
            compare(sw.checked, data.switchOn[i], "switch of row " + (i + 1))
            compare(sw.enabled, data.operable[i], "operable switch of row " + (i + 1))
            compare(sw.opacity, data.operable[i] ? 1.0 : 0.45)
        }
    }

    // Only what the rules allow reaches the model, with the switch's new state and the row's identifier.
    function test_listClicks() {
        displayManager.displays = [record("left", 0, 0, 1920, 1080, { isPrimary: true, isControl: true }),
                                   record("mid", 1920, 0, 1920, 1080, { enabled: false, canDisable: false }),
                                   record("right", 3840, 0, 1920, 1080)]
        const page = displaysPage()
        const rows = [1, 2, 3].map(n => child("dispRow_" + n, page))
        for (const row of rows)
            mouseClick(child("dispControlAction", row))
        compare(displayManager.calls, ["control right"])

        displayManager.calls = []
        for (const row of rows)
            mouseClick(child("dispRowSwitch", row))
        compare(displayManager.calls, ["enable left false", "enable mid true", "enable right false"])

        // The only enabled display cannot be switched off.
        displayManager.displays = [record("left", 0, 0, 1920, 1080, { isControl: true, canDisable: false }),
                                   record("right", 1920, 0, 1920, 1080, { enabled: false, canDisable: false })]
        displayManager.calls = []
        const only = listRow(page, "left")
        compare(only.modelData.canDisable, false)
        mouseClick(child("dispRowSwitch", only))
        compare(displayManager.calls, [])
        verify(child("dispRowSwitch", only).checked)

        mouseClick(child("resetDisplayBtn", page))
        compare(displayManager.calls, ["reset"])
    }

    function test_setMainControlHover() {
        displayManager.displays = [record("left", 0, 0, 1920, 1080, { isControl: true }),
                                   record("right", 1920, 0, 1920, 1080),
                                   record("off", 3840, 0, 1920, 1080, { enabled: false })]
        const page = displaysPage()
        const looks = [Qt.color("#22F4C95D"), AppTheme.winItemBg, Qt.color("transparent")]
        for (const n of [1, 2, 3]) {
            const button = child("dispControlAction", child("dispRow_" + n, page))
            mouseMove(button, button.width / 2, button.height / 2)
            // Hover is judged when the window next delivers it: give it the frames it needs.
            if (n === 2)
                tryVerify(() => child("dispActionMA", button).containsMouse, 5000)
            waitForRendering(page)
            compare(button.color, looks[n - 1], "hovered button of row " + n)
            mouseMove(page, 2, 2)
            tryVerify(() => !child("dispActionMA", button).containsMouse, 5000)
            compare(button.color, looks[n - 1 === 1 ? 2 : n - 1], "button of row " + n + " after the pointer left")
        }
    }

    function test_behaviourSwitches_data() {
        return [
            { tag: "active display only", name: "activeDisplayOnlySwitch", prop: "spotlightActiveDisplayOnly" },
            { tag: "mirror annotations", name: "mirrorAnnotationsSwitch", prop: "mirrorAnnotationsAcrossDisplays" }
        ]
    }

    function test_behaviourSwitches(data) {
        displayManager.displays = [record("left", 0, 0, 1920, 1080, { isControl: true })]
        const page = displaysPage()
        const sw = child(data.name, page)
        const setter = "set" + data.prop.charAt(0).toUpperCase() + data.prop.slice(1)
        compare(sw.checked, false)
        mouseClick(sw)
        verify(settingsManager[data.prop])
        compare(sw.checked, true)
        settingsManager[setter](false)
        compare(sw.checked, false)
        // The display reset leaves both settings alone.
        settingsManager[setter](true)
        mouseClick(child("resetDisplayBtn", page))
        verify(settingsManager[data.prop])
        compare(sw.checked, true)
    }

    function test_displaysPageInThePanel() {
        displayManager.displays = [record("left", 0, 0, 1920, 1080, { isControl: true, isPrimary: true }),
                                   record("right", 1920, 0, 1920, 1080)]
        openPanel(0)
        appController.settingsPageRequested("displays")
        compare(panel.currentPage, 7)
        const page = child("displaysPage")
        verify(page.visible)
        tryVerify(() => child("dispBox_2", page).width > 0)
        mouseClick(child("dispControlAction", child("dispRow_2", page)))
        compare(displayManager.calls, ["control right"])
    }

    // ---- Portal access page

    function test_portalMapping_data() {
        const rows = []
        const names = ["linuxUsesX11Backend", "linuxHotkeysAvailable", "linuxInputVisualizationAvailable",
                       "linuxClickThroughAvailable", "linuxPortalRequired"]
        rows.push({ tag: "all false", flags: {}, summary: "" })
        const all = {}
        for (const name of names)
            all[name] = true
        rows.push({ tag: "all true", flags: all, summary: "X11 session: every overlay service available" })
        // Each flag alone, so a flag that moved another element would show.
        for (const name of names) {
            const one = {}
            one[name] = true
            rows.push({ tag: name + " alone", flags: one, summary: "one" })
        }
        return rows
    }

    function test_portalMapping(data) {
        for (const name of ["linuxUsesX11Backend", "linuxHotkeysAvailable", "linuxInputVisualizationAvailable",
                            "linuxClickThroughAvailable", "linuxPortalRequired"])
            appController[name] = data.flags[name] === true
        appController.linuxCapabilitySummary = data.summary
        const page = createTemporaryObject(portalPageComponent, testCase, { width: 700, height: 800, visible: true })
        verify(page)
        waitForRendering(page)
        const f = name => data.flags[name] === true
        const yellow = Qt.color("#F4C24A")

        compare(child("statusDot", page).color, f("linuxUsesX11Backend") ? AppTheme.accent : yellow)
        compare(child("summaryText", page).text, data.summary)

        const hotkeys = child("hotkeysStatus", page)
        compare(hotkeys.text, f("linuxHotkeysAvailable") ? "Available" : "Portal required")
        compare(hotkeys.color, f("linuxHotkeysAvailable") ? AppTheme.winTextMute : AppTheme.accent)
        const input = child("inputStatus", page)
        compare(input.text, f("linuxInputVisualizationAvailable") ? "Available" : "Limited")
        compare(input.color, f("linuxInputVisualizationAvailable") ? AppTheme.winTextMute : yellow)
        const click = child("clickThroughStatus", page)
        compare(click.text, f("linuxClickThroughAvailable") ? "Available" : "Limited")
        compare(click.color, f("linuxClickThroughAvailable") ? AppTheme.winTextMute : yellow)

        // The requirements card, with its button, stands px(16) below the permissions card or not at all.
        const note = child("portalNoteCard", page)
        const perms = child("portalPermsCard", page)
        const col = child("portalCol", page)
        compare(note.visible, f("linuxPortalRequired"))
        compare(child("portalLearnButton", page).visible, f("linuxPortalRequired"))
        if (f("linuxPortalRequired")) {
            compare(note.y, perms.y + perms.height + 16)
            compare(col.implicitHeight, note.y + note.height + 20)
        } else {
            compare(col.implicitHeight, perms.y + perms.height + 20)
        }
        compare(page.contentHeight, col.implicitHeight + 40)
    }

    // An empty summary leaves the dot alone in the middle of its card.
    function test_portalDotAloneIsCentred() {
        appController.linuxCapabilitySummary = ""
        const page = createTemporaryObject(portalPageComponent, testCase, { width: 700, height: 800, visible: true })
        waitForRendering(page)
        const card = child("sessionBadgeCard", page)
        const dot = child("statusDot", page)
        const at = dot.mapToItem(card, 0, 0)
        compare(at.x + dot.width / 2, card.width / 2)
    }

    // Off Linux the page and its sidebar row are hidden.
    function test_portalHiddenOffLinux() {
        openPanel(0)
        const row = child("section_portal")
        verify(!row.visible)
        compare(row.height, 0)
        verify(!child("portalPage").visible)
        appController.settingsPageRequested("portal")
        compare(panel.currentPage, 8)
        verify(!child("portalPage").visible)
    }
}
