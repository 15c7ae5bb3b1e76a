import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "ToolbarCapture"
    when: windowShown
    visible: true
    width: 1000
    height: 480

    // Stand-in controller: records every call, with what `probe` says at that moment.
    property QtObject appController: QtObject {
        property bool recordingAvailable: true
        property int recordingState: 0
        property int recordingElapsed: 0
        property bool captureInProgress: false
        property bool toolbarMoving: false
        property bool toolbarVisible: true
        property rect toolbarMoveVisualRect: Qt.rect(0, 0, 0, 0)
        property string currentTool: "cursor"
        property string currentPenColor: "#F4C24A"
        property var calls: []
        property var probe: null

        signal recordingSaved(string path)

        function note(entry) { calls = calls.concat([probe ? entry + " | " + probe() : entry]) }
        function captureRegion() { note("captureRegion") }
        function captureFullScreen() { note("captureFullScreen") }
        function startRecording() { note("startRecording") }
        function pauseResumeRecording() { note("pauseResumeRecording") }
        function stopRecording() { note("stopRecording") }
        function setOverlayEnabled(on) { note("setOverlayEnabled " + on) }
        function revealInFolder(path) { note("revealInFolder " + path) }
    }

    // A toolbar as the real one places these parts: the capture button and the record slot end the pill's row,
    // the menus fill the toolbar, the toast hangs under the pill. The wide button before them stands for the
    // rest of the row; the trailing filler lets a test move the button away from the pill's right end.
    Component {
        id: sceneComponent
        Item {
            id: scene
            width: 1000
            height: 480
            property int leading: 300
            property int trailing: 0
            property int belowPresses: 0
            property alias tb: tb
            property alias bg: bg
            property alias toolButton: toolButton
            property alias captureBtn: captureBtn
            property alias recordSlot: recordSlot
            property alias captureMenu: captureMenu
            property alias recordMenu: recordMenu
            property alias toast: recSavedToast

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onPressed: scene.belowPresses++
            }

            Item {
                id: tb
                x: 30
                y: 20
                property int hotkeysRevision: 0
                property var labels: ({ captureRegion: "Ctrl+Shift+A", captureFullScreen: "Ctrl+Shift+S" })
                function shortcutLabel(actionId) {
                    hotkeysRevision
                    return labels[actionId] || ""
                }
                readonly property real extraHeight: captureMenu.visible
                    || (recordMenu.visible && appController.recordingAvailable) ? AppTheme.px(142) : 0
                readonly property rect toastRect: recSavedToast.opacity > 0
                    ? Qt.rect(recSavedToast.x + x, recSavedToast.y + y, recSavedToast.width, recSavedToast.height)
                    : Qt.rect(0, 0, 0, 0)
                width: bg.width + AppTheme.px(20)
                height: bg.height + AppTheme.px(22) + extraHeight

                Rectangle {
                    id: bg
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: AppTheme.px(14)
                    width: mainRow.implicitWidth + AppTheme.px(12)
                    height: AppTheme.toolbarChromeHeight
                    color: "#EB14171C"

                    RowLayout {
                        id: mainRow
                        anchors.centerIn: parent
                        spacing: AppTheme.px(4)

                        MouseArea {
                            id: toolButton
                            property int presses: 0
                            visible: scene.leading > 0
                            Layout.preferredWidth: scene.leading
                            Layout.preferredHeight: AppTheme.toolbarButtonHeight
                            onPressed: presses++
                        }
                        CaptureButton { id: captureBtn; objectName: "captureBtn"; toolbar: tb; menu: captureMenu }
                        RecordSlot { id: recordSlot; objectName: "recordSlot"; toolbar: tb; menu: recordMenu }
                        Item {
                            visible: scene.trailing > 0
                            Layout.preferredWidth: scene.trailing
                            Layout.preferredHeight: 4
                        }
                    }
                }

                CaptureMenu {
                    id: captureMenu; objectName: "captureMenu"; anchors.fill: parent; z: 200
                    toolbar: tb; button: captureBtn
                }
                RecordMenu {
                    id: recordMenu; objectName: "recordMenu"; anchors.fill: parent; z: 200
                    toolbar: tb; button: recordSlot
                }
                RecordingSavedToast { id: recSavedToast; objectName: "recSavedToast"; z: 300; toolbar: tb; pill: bg }
            }
        }
    }

    Component {
        id: ghostComponent
        ToolbarDragGhost {}
    }

    function init() {
        appController.recordingAvailable = true
        appController.recordingState = 0
        appController.recordingElapsed = 0
        appController.captureInProgress = false
        appController.toolbarMoving = false
        appController.toolbarVisible = true
        appController.toolbarMoveVisualRect = Qt.rect(0, 0, 0, 0)
        appController.currentTool = "cursor"
        appController.currentPenColor = "#F4C24A"
        appController.calls = []
        appController.probe = null
    }

    function makeScene(leading, trailing) {
        const scene = createTemporaryObject(sceneComponent, testCase,
                                            { leading: leading === undefined ? 300 : leading, trailing: trailing || 0 })
        verify(scene)
        waitForItemPolished(scene)
        // The slot's width animates; settle it before geometry is read.
        tryCompare(scene.recordSlot, "width", AppTheme.px(44), 5000)
        return scene
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found, "no child " + name)
        return found
    }

    function leftOfInToolbar(scene, item) {
        return item.mapToItem(scene.tb, 0, 0).x
    }

    function moveAway(scene) {
        mouseMove(scene, scene.width - 5, scene.height - 5)
    }

    // --- capture button and menu ---

    function test_captureRows_data() {
        return [
            { tag: "rectangle snip", row: "regionRow", label: "Rectangle snip", shortcut: "Ctrl+Shift+A",
              calls: ["captureRegion | closed"], staysOpen: false },
            { tag: "window snip is dimmed and inert", row: "windowRow", label: "Window snip", shortcut: "",
              calls: [], staysOpen: true },
            { tag: "full screen snip", row: "fullScreenRow", label: "Full screen snip", shortcut: "Ctrl+Shift+S",
              calls: ["captureFullScreen | closed"], staysOpen: false },
        ]
    }

    function test_captureRows(data) {
        const scene = makeScene()
        appController.probe = function () { return scene.captureMenu.visible ? "open" : "closed" }
        mouseClick(scene.captureBtn)
        verify(scene.captureMenu.visible)
        const row = child(scene.captureMenu, data.row)
        compare(row.label, data.label)
        compare(row.shortcut, data.shortcut)
        compare(row.disabled, data.staysOpen)
        mouseClick(row)
        compare(appController.calls, data.calls)
        compare(scene.captureMenu.visible, data.staysOpen)
    }

    function test_shortcutTextsFollowRebinding() {
        const scene = makeScene()
        // The rows exist from the menu's first opening on.
        scene.captureMenu.visible = true
        const row = child(scene.captureMenu, "regionRow")
        compare(row.shortcut, "Ctrl+Shift+A")
        scene.tb.labels = { captureRegion: "Ctrl+Super+R", captureFullScreen: "" }
        scene.tb.hotkeysRevision++
        compare(row.shortcut, "Ctrl+Super+R")
        compare(child(scene.captureMenu, "fullScreenRow").shortcut, "")
    }

    function test_captureButtonOpensAndTheBackdropCloses() {
        const scene = makeScene()
        const extraClosed = scene.tb.height
        mouseClick(scene.captureBtn, 5, 5, Qt.RightButton)
        verify(!scene.captureMenu.visible, "a right click does nothing")
        const belowBefore = scene.belowPresses

        mouseClick(scene.captureBtn)
        verify(scene.captureMenu.visible)
        compare(scene.tb.height, extraClosed + AppTheme.px(142))
        moveAway(scene)
        // Open without hover: the button stays pressed-looking and its marks stay lit.
        tryCompare(child(scene.captureBtn, "background"), "color", Qt.color("#18FFFFFF"), 5000)
        compare(child(scene.captureBtn, "captureGlyph").strokeColor, AppTheme.text)
        compare(child(scene.captureBtn, "captureChevron").fillColor, AppTheme.text)

        // Pressing the button again lands on the backdrop: closed, and not opened again by the click.
        mouseClick(scene.captureBtn)
        verify(!scene.captureMenu.visible)
        compare(scene.tb.height, extraClosed)

        // Pressing another toolbar button closes the menu and does not reach that button.
        mouseClick(scene.captureBtn)
        verify(scene.captureMenu.visible)
        mouseClick(scene.toolButton)
        verify(!scene.captureMenu.visible)
        compare(scene.toolButton.presses, 0)

        // A press outside the toolbar leaves the menu open.
        mouseClick(scene.captureBtn)
        mouseClick(scene, scene.width - 5, scene.height - 5)
        verify(scene.captureMenu.visible)
        compare(scene.belowPresses, belowBefore + 1)
        // The panel's padding keeps it open too.
        mouseClick(child(scene.captureMenu, "captureMenuPanel"), 3, 3)
        verify(scene.captureMenu.visible)
        compare(appController.calls, [])
    }

    function test_idleMarksAreDimUntilHovered() {
        const scene = makeScene()
        moveAway(scene)
        const glyph = child(scene.captureBtn, "captureGlyph")
        compare(glyph.strokeColor, AppTheme.textDim)
        compare(child(scene.captureBtn, "captureChevron").fillColor, AppTheme.textMute)
        mouseMove(scene.captureBtn, 10, 10)
        tryCompare(glyph, "strokeColor", AppTheme.text, 5000)
        tryCompare(child(scene.captureBtn, "background"), "color", Qt.color("#10FFFFFF"), 5000)
    }

    function test_menuPlacement_data() {
        return [
            { tag: "button near the pill's end: flush with the pill's right edge", leading: 300, trailing: 0,
              menu: "captureMenu", button: "captureBtn", panel: "captureMenuPanel", rule: "right" },
            { tag: "button far from the end: under the button", leading: 300, trailing: 400,
              menu: "captureMenu", button: "captureBtn", panel: "captureMenuPanel", rule: "button" },
            { tag: "pill narrower than the panel: the pill's left edge wins", leading: 0, trailing: 0,
              menu: "captureMenu", button: "captureBtn", panel: "captureMenuPanel", rule: "left" },
            { tag: "record menu flush with the pill's right edge", leading: 300, trailing: 0,
              menu: "recordMenu", button: "recordSlot", panel: "recordMenuPanel", rule: "right" },
            { tag: "record menu in a narrow pill", leading: 0, trailing: 0,
              menu: "recordMenu", button: "recordSlot", panel: "recordMenuPanel", rule: "left" },
        ]
    }

    function test_menuPlacement(data) {
        const scene = makeScene(data.leading, data.trailing)
        const button = scene[data.button]
        const menu = scene[data.menu]
        mouseClick(button, 5, 5)
        verify(menu.visible)
        const panel = child(menu, data.panel)
        const pill = scene.bg
        // At least px(220); where the pill leaves room, wide enough that every row shows its label whole. A label
        // never reaches its shortcut: in a narrow pill it elides.
        verify(panel.width >= AppTheme.px(220))
        const rows = child(menu, data.menu + "Col").children
        for (let i = 0; i < rows.length; ++i) {
            const label = findChild(rows[i], "label")
            if (!label)
                continue
            if (data.rule !== "left")
                verify(!label.truncated, label.text)
            const hint = findChild(rows[i], "hint")
            if (hint.visible)
                verify(label.x + label.contentWidth + AppTheme.px(12) <= hint.x, label.text)
        }
        compare(panel.y, pill.y + pill.height + AppTheme.px(6))
        if (data.rule === "right")
            compare(panel.x + panel.width, pill.x + pill.width)
        else if (data.rule === "button")
            compare(panel.x, leftOfInToolbar(scene, button))
        else
            compare(panel.x, pill.x)
        // The open panel lies within the height the toolbar adds for it.
        verify(panel.y + panel.height <= scene.tb.height)
        tryCompare(panel, "opacity", 1, 5000)
    }

    // Collects every value a property takes, so a test sees the ends of each animation step even when frames
    // come seldom: a step that is passed over still writes its end value.
    function recordValues(item, property) {
        const log = { values: [] }
        item[property + "Changed"].connect(function () { log.values.push(item[property]) })
        return log
    }

    // True when the values went through the given thresholds in order (">x" at or above x, "<x" at or below x).
    function passedThrough(values, steps) {
        let next = 0
        for (const v of values) {
            if (next === steps.length)
                break
            const limit = Number(steps[next].slice(1))
            if (steps[next][0] === ">" ? v >= limit : v <= limit)
                ++next
        }
        return next === steps.length
    }

    function test_pulseOnlyWhileCapturing() {
        const scene = makeScene()
        const ring = child(scene.captureBtn, "captureProgressRing")
        compare(ring.opacity, 0)
        verify(!ring.visible)

        const seen = recordValues(ring, "opacity")
        appController.captureInProgress = true
        // Up to 0.85, down to 0.2, and again.
        tryVerify(() => passedThrough(seen.values, [">0.85", "<0.2", ">0.85", "<0.2"]), 15000, "pulses")
        verify(ring.visible)

        const pulse = child(scene.captureBtn, "pulse")
        verify(pulse.running)
        appController.captureInProgress = false
        compare(ring.opacity, 0)
        verify(!ring.visible)
        verify(!pulse.running)

        // A hidden toolbar does not pulse.
        scene.tb.visible = false
        appController.captureInProgress = true
        verify(!pulse.running)
        compare(ring.opacity, 0)
        scene.tb.visible = true
        verify(pulse.running)
    }

    // --- record slot and menu ---

    function test_slotStates_data() {
        const textTip = "Record"
        return [
            { tag: "0 idle", state: 0, wide: false, label: "", time: false, tip: textTip },
            { tag: "1 recording", state: 1, wide: true, label: "REC", labelColor: "#ff6a6a", time: true,
              tip: "Recording  ·  click to pause  ·  stop" },
            { tag: "2 paused", state: 2, wide: true, label: "PAUSE", labelColor: AppTheme.textDim.toString(),
              time: true,
              tip: "Paused  ·  click to resume  ·  stop" },
            { tag: "3 saving looks idle", state: 3, wide: false, label: "", time: false, tip: textTip },
            { tag: "4 failed looks idle", state: 4, wide: false, label: "", time: false, tip: textTip },
            { tag: "5 initialising", state: 5, wide: true, label: "Ready.", labelColor: AppTheme.accent.toString(),
              time: false, tip: "Starting recorder…" },
        ]
    }

    function test_slotStates(data) {
        const scene = makeScene()
        const slot = scene.recordSlot
        const pillBefore = scene.bg.width
        appController.recordingState = data.state
        const width = data.wide ? AppTheme.px(124) : AppTheme.px(44)
        tryCompare(slot, "width", width, 5000)
        compare(slot.Layout.preferredWidth, width)
        // The pill follows the slot.
        compare(scene.bg.width, pillBefore + width - AppTheme.px(44))
        const label = child(slot, "recLabel")
        compare(label.visible, data.wide)
        if (data.wide) {
            compare(label.text, data.label)
            compare(label.color.toString(), data.labelColor)
        }
        compare(child(slot, "elapsedLabel").visible, data.time)
        compare(child(slot, "stopBtn").visible, data.wide)
        compare(child(slot, "recordChevron").visible, !data.wide)
        compare(child(slot, "recordGlyph").ringShown, !data.wide)
        compare(child(slot, "background").border.color.toString(), data.wide ? "#36f04040" : "#00000000")
        compare(slot.toolTipText, data.tip)
        // The blink and the dots run only in their own states.
        compare(child(slot, "recBlink").running, data.state === 1)
        compare(child(slot, "initDotTimer").running, data.state === 5)
    }

    function test_elapsedText_data() {
        return [
            { tag: "zero", seconds: 0, text: "00:00" },
            { tag: "under a minute", seconds: 59, text: "00:59" },
            { tag: "a minute and five", seconds: 65, text: "01:05" },
            { tag: "an hour has no hours field", seconds: 3600, text: "60:00" },
            { tag: "a hundred minutes", seconds: 6000, text: "100:00" },
        ]
    }

    function test_elapsedText(data) {
        const scene = makeScene()
        appController.recordingState = 2
        appController.recordingElapsed = data.seconds
        compare(child(scene.recordSlot, "elapsedLabel").text, data.text)
    }

    function test_initialisingDotsCycleAndRestart() {
        const scene = makeScene()
        const label = child(scene.recordSlot, "recLabel")
        let seen = []
        const note = function () { seen.push(label.text) }
        label.textChanged.connect(note)
        appController.recordingState = 5
        tryVerify(() => seen.length >= 4, 10000)
        compare(seen.slice(0, 4), ["Ready.", "Ready..", "Ready...", "Ready."])

        // Leaving and entering again starts from one full stop.
        tryVerify(() => label.text === "Ready..", 10000)
        appController.recordingState = 1
        appController.recordingState = 5
        compare(label.text, "Ready.")
        label.textChanged.disconnect(note)
    }

    function test_recBlinkAndSteadyPause() {
        const scene = makeScene()
        const label = child(scene.recordSlot, "recLabel")
        const seen = recordValues(label, "opacity")
        appController.recordingState = 1
        compare(label.opacity, 1)
        tryVerify(() => passedThrough(seen.values, ["<0.45", ">1", "<0.45"]), 15000, "REC blinks")
        const blink = child(scene.recordSlot, "recBlink")
        verify(blink.running)
        appController.recordingState = 2
        compare(label.opacity, 0.5)
        verify(!blink.running)
        appController.recordingState = 5
        compare(label.opacity, 1)
    }

    // While recording, the blink changes the label a few times a second, not at every refresh, and still runs
    // from 1 down to 0.45 and back in 1240 ms.
    function test_recBlinkChangesAFewTimesASecond() {
        const scene = makeScene()
        const label = child(scene.recordSlot, "recLabel")
        const changes = []
        const note = () => changes.push({ value: label.opacity })
        label.opacityChanged.connect(note)
        appController.recordingState = 1
        const lowest = () => changes.filter(c => c.value <= 0.45)
        tryVerify(() => lowest().length >= 2, 15000, "two blinks")
        label.opacityChanged.disconnect(note)
        const first = changes.indexOf(lowest()[0])
        const second = changes.indexOf(lowest()[1])
        const oneBlink = changes.slice(first + 1, second + 1)
        // Up to 1 and down again, a third of the way at a time.
        verify(oneBlink.some(c => c.value >= 1.0), "back to full opacity within the blink")
        compare(oneBlink.length, 6)
        // The period from the timer itself: the wall time between two changes stretches and shrinks with the load
        // (a late step is followed by an early one).
        const blink = child(scene.recordSlot, "recBlink")
        const periodMs = oneBlink.length * blink.interval
        verify(Math.abs(periodMs - 1240) <= 6, "one blink takes " + periodMs + " ms")
        // Each step in between is a value on the straight line between 0.45 and 1.
        for (const c of oneBlink)
            verify(c.value > 0.449 && c.value <= 1.0, "step value " + c.value)
        appController.recordingState = 0
    }

    function test_slotClicks_data() {
        // x is measured from the slot's right edge when negative.
        return [
            { tag: "recording: body pauses", state: 1, x: 10, calls: ["pauseResumeRecording"], menu: false },
            { tag: "paused: body resumes", state: 2, x: 30, calls: ["pauseResumeRecording"], menu: false },
            { tag: "recording: right strip off the square does nothing", state: 1, x: -20, y: 2, calls: [],
              menu: false },
            { tag: "recording: stop square stops", state: 1, stop: true, calls: ["stopRecording"], menu: false },
            { tag: "paused: stop square stops", state: 2, stop: true, calls: ["stopRecording"], menu: false },
            { tag: "initialising: body does nothing", state: 5, x: 10, calls: [], menu: false },
            { tag: "initialising: stop square abandons", state: 5, stop: true, calls: ["stopRecording"], menu: false },
            { tag: "idle: opens the menu", state: 0, x: 10, calls: [], menu: true },
            { tag: "saving: opens the menu", state: 3, x: 10, calls: [], menu: true },
            { tag: "failed: opens the menu", state: 4, x: 10, calls: [], menu: true },
        ]
    }

    function test_slotClicks(data) {
        const scene = makeScene()
        const slot = scene.recordSlot
        appController.recordingState = data.state
        const wide = data.state === 1 || data.state === 2 || data.state === 5
        tryCompare(slot, "width", wide ? AppTheme.px(124) : AppTheme.px(44), 5000)
        if (data.stop)
            mouseClick(child(slot, "stopBtn"))
        else
            mouseClick(slot, data.x < 0 ? slot.width + data.x : data.x, data.y === undefined ? slot.height / 2 : data.y)
        compare(appController.calls, data.calls)
        compare(scene.recordMenu.visible, data.menu)
    }

    function test_recordMenuRows_data() {
        return [
            { tag: "rectangle recording is inert", row: "rectangleRecordingRow", label: "Rectangle recording",
              calls: [], open: true },
            { tag: "window recording is inert", row: "windowRecordingRow", label: "Window recording", calls: [],
              open: true },
            { tag: "record display starts after closing", row: "recordDisplayRow", label: "Record display",
              calls: ["startRecording | closed"], open: false },
        ]
    }

    function test_recordMenuRows(data) {
        const scene = makeScene()
        appController.probe = function () { return scene.recordMenu.visible ? "open" : "closed" }
        mouseClick(scene.recordSlot)
        verify(scene.recordMenu.visible)
        moveAway(scene)
        tryCompare(child(scene.recordSlot, "background"), "color", Qt.color("#18FFFFFF"), 5000)
        compare(child(scene.recordSlot, "recordGlyph").dotColor.toString(), "#f04040")
        compare(child(scene.recordSlot, "recordGlyph").ringColor.toString(), "#ff6060")
        const row = child(scene.recordMenu, data.row)
        compare(row.label, data.label)
        compare(row.shortcut, "")
        mouseClick(row)
        compare(appController.calls, data.calls)
        compare(scene.recordMenu.visible, data.open)
    }

    function test_menusExcludeEachOther() {
        const scene = makeScene()
        const closedHeight = scene.tb.height
        mouseClick(scene.recordSlot)
        verify(scene.recordMenu.visible)
        compare(scene.tb.height, closedHeight + AppTheme.px(142))
        // The capture button lies under the record menu's backdrop: the record menu closes, nothing opens.
        mouseClick(scene.captureBtn)
        verify(!scene.recordMenu.visible)
        verify(!scene.captureMenu.visible)
        // And the other way round; the two allowances never add up.
        mouseClick(scene.captureBtn)
        compare(scene.tb.height, closedHeight + AppTheme.px(142))
        mouseClick(scene.recordSlot)
        verify(!scene.captureMenu.visible)
        verify(!scene.recordMenu.visible)
        // Pressing the slot with its own menu open closes it and does not reopen it.
        mouseClick(scene.recordSlot)
        mouseClick(scene.recordSlot)
        verify(!scene.recordMenu.visible)
    }

    function test_withoutRecording() {
        appController.recordingAvailable = false
        const scene = createTemporaryObject(sceneComponent, testCase, { leading: 300 })
        waitForItemPolished(scene)
        verify(!scene.recordSlot.visible)
        compare(scene.recordSlot.width, 0)
        // The row ends with the capture button.
        compare(leftOfInToolbar(scene, scene.captureBtn) + scene.captureBtn.width + AppTheme.px(6),
                scene.bg.x + scene.bg.width)
        appController.recordingSaved("/videos/a.mp4")
        compare(scene.toast.opacity, 0)
        verify(!scene.toast.visible)
    }

    // The text of the tool tip on screen, "" when none shows.
    function shownToolTip() {
        const layer = testCase.Overlay.overlay
        for (let i = 0; i < layer.children.length; ++i) {
            const popup = layer.children[i]
            if (popup.visible && popup.opacity > 0 && popup.contentItem && popup.contentItem.text !== undefined)
                return popup.contentItem.text
        }
        return ""
    }

    function test_toolTips_data() {
        return [
            { tag: "capture button", target: "captureBtn", state: 0, text: "Capture" },
            { tag: "idle slot", target: "recordSlot", state: 0, text: "Record" },
            { tag: "recording slot", target: "recordSlot", state: 1, text: "Recording  ·  click to pause  ·  stop" },
            { tag: "paused slot", target: "recordSlot", state: 2, text: "Paused  ·  click to resume  ·  stop" },
            { tag: "initialising slot", target: "recordSlot", state: 5, text: "Starting recorder…" },
            { tag: "stop square", target: "stopBtn", state: 1, text: "Stop recording" },
        ]
    }

    function test_toolTips(data) {
        const scene = makeScene()
        moveAway(scene)
        tryVerify(() => shownToolTip() === "", 5000)
        appController.recordingState = data.state
        tryVerify(() => scene.recordSlot.width === (data.state === 0 ? AppTheme.px(44) : AppTheme.px(124)), 5000)
        const target = data.target === "stopBtn" ? child(scene.recordSlot, "stopBtn") : scene[data.target]
        mouseMove(target, target.width / 2, target.height / 2)
        tryVerify(() => shownToolTip() === data.text, 5000, "shows " + data.text + ", not " + shownToolTip())
        moveAway(scene)
    }

    // --- recording-saved toast ---

    function test_toastLifeAndPlace() {
        const scene = makeScene()
        const toast = scene.toast
        const timer = child(toast, "hideTimer")
        compare(scene.tb.toastRect, Qt.rect(0, 0, 0, 0))
        verify(!toast.visible)

        appController.recordingSaved("/videos/first.mp4")
        tryVerify(() => toast.opacity > 0, 5000, "fades in")
        verify(toast.visible)
        tryCompare(toast, "opacity", 1, 5000)
        compare(timer.interval, 4000)
        verify(timer.running)
        compare(toast.savedPath, "/videos/first.mp4")
        // Centred under the pill, px(10) below it; the toolbar publishes exactly this area.
        // (centring snaps to whole pixels)
        verify(Math.abs(toast.x + toast.width / 2 - (scene.bg.x + scene.bg.width / 2)) <= 0.5)
        compare(toast.y, scene.bg.y + scene.bg.height + AppTheme.px(10))
        compare(toast.height, AppTheme.px(32))
        compare(toast.width, child(toast, "toastRow").implicitWidth + AppTheme.px(20))
        compare(scene.tb.toastRect, Qt.rect(toast.x + scene.tb.x, toast.y + scene.tb.y, toast.width, toast.height))
        compare(child(toast, "toastTitle").text, "Recording saved")
        compare(child(toast, "toastOpenLink").text, "Show in folder")

        // A second save replaces the path and restarts the four seconds.
        appController.recordingSaved("/videos/second.mp4")
        compare(toast.savedPath, "/videos/second.mp4")
        verify(timer.running)
        compare(toast.opacity, 1)

        // Left alone it fades out and publishes nothing once gone.
        tryCompare(toast, "opacity", 0, 15000)
        verify(!toast.visible)
        compare(scene.tb.toastRect, Qt.rect(0, 0, 0, 0))
    }

    function test_toastRectWhileFading() {
        const scene = makeScene()
        const toast = scene.toast
        appController.recordingSaved("/videos/a.mp4")
        // From the first frame of the fade-in the area counts.
        tryVerify(() => toast.opacity > 0, 5000)
        verify(scene.tb.toastRect.width > 0)
        tryCompare(toast, "opacity", 1, 5000)
        child(toast, "hideTimer").triggered()
        verify(toast.opacity > 0)
        compare(scene.tb.toastRect.height, AppTheme.px(32))
        tryCompare(toast, "opacity", 0, 5000)
        compare(scene.tb.toastRect, Qt.rect(0, 0, 0, 0))
    }

    // Each change of the toast is a frame of the whole heads-up window: it fades in a few steps, the first one at
    // once, and out the same way, from wherever it is.
    function test_toastFadesInFewSteps() {
        const scene = makeScene()
        const toast = scene.toast
        const values = []
        const note = () => values.push(toast.opacity)
        toast.opacityChanged.connect(note)
        appController.recordingSaved("/videos/a.mp4")
        verify(toast.opacity > 0 && toast.opacity < 1, "first step at once: " + toast.opacity)
        verify(toast.visible)
        tryCompare(toast, "opacity", 1, 5000)
        verify(values.length <= 3, "in " + values.length + " changes: " + values)
        values.length = 0
        child(toast, "hideTimer").triggered()
        verify(toast.opacity > 0 && toast.opacity < 1, "first step out at once: " + toast.opacity)
        // Shown again halfway out: it turns back from where it was, without dropping first.
        const halfway = toast.opacity
        appController.recordingSaved("/videos/b.mp4")
        verify(toast.opacity > halfway)
        tryCompare(toast, "opacity", 1, 5000)
        values.length = 0
        child(toast, "hideTimer").triggered()
        tryCompare(toast, "opacity", 0, 5000)
        verify(values.length <= 3, "out in " + values.length + " changes: " + values)
        verify(!toast.visible)
        // Gone already: the timer firing again starts no fade.
        const fadeOut = child(toast, "fadeOut")
        tryCompare(fadeOut, "running", false, 5000)
        child(toast, "hideTimer").triggered()
        verify(!fadeOut.running)
        compare(toast.opacity, 0)
        toast.opacityChanged.disconnect(note)
    }

    function test_showInFolder() {
        const scene = makeScene()
        const toast = scene.toast
        appController.recordingSaved("/videos/first.mp4")
        appController.recordingSaved("/home/me/Videos/Quorvel-20260101-101010.mp4")
        tryCompare(toast, "opacity", 1, 5000)

        // Outside the link the toast takes no click: it reaches what lies below.
        const title = child(toast, "toastTitle")
        mouseClick(title)
        compare(scene.belowPresses, 1)
        compare(appController.calls, [])

        mouseClick(child(toast, "toastOpenLink"))
        compare(appController.calls, ["setOverlayEnabled false",
                                      "revealInFolder /home/me/Videos/Quorvel-20260101-101010.mp4"])
        compare(scene.belowPresses, 1)
        tryCompare(toast, "opacity", 0, 5000)
        verify(!toast.visible)
    }

    function test_toastHiddenWithTheToolbarDoesNotComeBack() {
        const scene = makeScene()
        appController.recordingSaved("/videos/a.mp4")
        scene.tb.visible = false
        // Its own timer runs on while the toolbar is hidden.
        tryCompare(scene.toast, "opacity", 0, 15000)
        scene.tb.visible = true
        verify(!scene.toast.visible)
    }

    // --- drag ghost ---

    function test_ghostFollowsTheMoveRectangle_data() {
        return [
            { tag: "empty rectangle: 1 x 1 at the origin", rect: Qt.rect(0, 0, 0, 0), x: 0, y: 0, w: 1, h: 1 },
            { tag: "fractions round to whole pixels", rect: Qt.rect(100.4, 50.6, 640.5, 77.2),
              x: 100, y: 51, w: 641, h: 77 },
            { tag: "a size below half a pixel gives 1", rect: Qt.rect(1920, 10, 0.4, 0.49),
              x: 1920, y: 10, w: 1, h: 1 },
        ]
    }

    function test_ghostFollowsTheMoveRectangle(data) {
        const ghost = createTemporaryObject(ghostComponent, testCase)
        verify(ghost)
        verify(!ghost.visible)
        appController.toolbarMoveVisualRect = data.rect
        appController.toolbarMoving = true
        verify(ghost.visible)
        compare(ghost.x, data.x)
        compare(ghost.y, data.y)
        compare(ghost.width, data.w)
        compare(ghost.height, data.h)
    }

    function test_ghostShownOnlyDuringAMoveOfAShownToolbar() {
        const ghost = createTemporaryObject(ghostComponent, testCase)
        appController.toolbarMoveVisualRect = Qt.rect(200, 0, 700, 80)
        verify(!ghost.visible)
        appController.toolbarMoving = true
        verify(ghost.visible)
        appController.toolbarVisible = false
        verify(!ghost.visible)
        appController.toolbarVisible = true
        verify(ghost.visible)
        // It follows at once, without animation.
        appController.toolbarMoveVisualRect = Qt.rect(1500, 30, 700, 80)
        compare(ghost.x, 1500)
        compare(ghost.y, 30)
        appController.toolbarMoving = false
        verify(!ghost.visible)
    }

    function test_ghostTakesNoInput() {
        const ghost = createTemporaryObject(ghostComponent, testCase)
        verify(ghost.flags & Qt.WindowTransparentForInput)
        verify(ghost.flags & Qt.WindowDoesNotAcceptFocus)
        verify(ghost.flags & Qt.WindowStaysOnTopHint)
        verify(ghost.flags & Qt.FramelessWindowHint)
        verify((ghost.flags & Qt.Tool) === Qt.Tool)
        compare(ghost.color, Qt.color("transparent"))
    }

    function test_ghostHighlights_data() {
        return [
            { tag: "pen", tool: "pen", color: "#F4C24A", toolLit: "pen", swatch: 1 },
            { tag: "cursor lights no tool", tool: "cursor", color: "#5EC27A", toolLit: "", swatch: 2 },
            { tag: "upper-case red lights red", tool: "highlighter", color: "#F05D5D", toolLit: "highlighter",
              swatch: 0 },
            { tag: "lower-case magenta", tool: "spotlight", color: "#c57be0", toolLit: "spotlight", swatch: 4 },
            { tag: "a colour outside the five lights none", tool: "arrow", color: "#123456", toolLit: "arrow",
              swatch: -1 },
            { tag: "the text colour is not in the ghost", tool: "circle", color: "#ECEEF2", toolLit: "circle",
              swatch: -1 },
        ]
    }

    function test_ghostHighlights(data) {
        const ghost = createTemporaryObject(ghostComponent, testCase)
        appController.currentTool = data.tool
        appController.currentPenColor = data.color
        for (const tool of ["spotlight", "pen", "arrow", "rectangle", "circle", "highlighter"]) {
            const square = child(ghost.contentItem, "tool_" + tool)
            const lit = tool === data.toolLit
            compare(square.border.width, lit ? 1 : 0, tool)
            compare(square.color, lit ? AppTheme.accentSoft : Qt.color("transparent"), tool)
        }
        verify(!findChild(ghost.contentItem, "tool_cursor"))
        for (let i = 0; i < 5; ++i)
            compare(child(ghost.contentItem, "swatch_" + i).border.color,
                    i === data.swatch ? AppTheme.accent : Qt.color("#28FFFFFF"), "swatch " + i)
        verify(!findChild(ghost.contentItem, "swatch_5"))
    }

    function test_ghostPillNeverNarrowerThanItsRow() {
        const ghost = createTemporaryObject(ghostComponent, testCase)
        const bg = child(ghost.contentItem, "bg")
        const row = child(ghost.contentItem, "row")
        appController.toolbarMoveVisualRect = Qt.rect(0, 0, 120, 80)
        appController.toolbarMoving = true
        tryCompare(ghost.contentItem, "width", 120, 5000)
        compare(bg.width, row.implicitWidth + AppTheme.px(20))
        verify(Math.abs(bg.x + bg.width / 2 - 60) <= 0.5, "centred and cut off on both sides")
        appController.toolbarMoveVisualRect = Qt.rect(0, 0, 2000, 80)
        tryCompare(ghost.contentItem, "width", 2000, 5000)
        compare(bg.width, 2000 - AppTheme.px(20))
        compare(bg.y, AppTheme.px(14))
    }
}
