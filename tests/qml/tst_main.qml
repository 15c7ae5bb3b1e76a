import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "Main"
    when: windowShown

    // Stand-ins for the application objects the root window calls; each records what reached it.
    QtObject {
        id: appController
        property string currentTool: "cursor"
        property bool overlayEnabled: true
        property bool regionSelecting: false
        property bool magnifierEnabled: false
        property string currentPenColor: "#F4C24A"
        property var calls: []
        property var keystrokes: []
        function toggleOverlay() { calls.push("toggleOverlay") }
        function showSettings() { calls.push("showSettings") }
        function setTool(tool) { calls.push("setTool:" + tool); currentTool = tool }
        function setMagnifierEnabled(enabled) { calls.push("setMagnifierEnabled:" + enabled); magnifierEnabled = enabled }
        function clearDrawing() { calls.push("clearDrawing") }
        function requestQuit() { calls.push("requestQuit") }
        function setCurrentPenColor(color) { calls.push("setCurrentPenColor"); currentPenColor = color }
        function reportKeystroke(combo) { keystrokes.push(combo) }
    }

    QtObject {
        id: drawingModel
        property int undos: 0
        property int redos: 0
        function undoLastStroke() { undos++ }
        function redoLastStroke() { redos++ }
    }

    QtObject {
        id: displayManager
        property var displays: []
        property string controlDisplayId: "LEFT"
    }

    Component {
        id: mainComponent
        Main {}
    }

    property var win: null

    function init() {
        settingsManager.resetHotkeys()
        settingsManager.setKeystrokesEnabled(true)
        settingsManager.setShowAlphaNumericKeys(false)
        settingsManager.setShowFunctionKeys(true)
        settingsManager.setShowNavigationKeys(true)
        settingsManager.setShowModifierKeys(true)
        settingsManager.setUndoRedoEnabled(true)
        settingsManager.setBrushSize(6)
        appController.calls = []
        appController.keystrokes = []
        appController.regionSelecting = false
        appController.magnifierEnabled = false
        appController.currentTool = "cursor"
        appController.currentPenColor = "#F4C24A"
        drawingModel.undos = 0
        drawingModel.redos = 0
        displayManager.displays = []
        displayManager.controlDisplayId = "LEFT"

        win = createTemporaryObject(mainComponent, testCase)
        win.width = 400
        win.height = 300
        win.requestActivate()
        tryVerify(() => win.active, 5000, "the control window never became active")
        // deliver the activation's pending focus events first, or the first key can be lost
        wait(0)
    }

    function test_windowAtLoad() {
        compare(win.title, "Quorvel")
        verify(win.visible)
        verify(Qt.colorEqual(win.color, "transparent"))
        verify(win.flags & Qt.FramelessWindowHint)
        verify(win.flags & Qt.WindowStaysOnTopHint)
        verify((win.flags & Qt.Tool) === Qt.Tool)
    }

    // Each default binding performs its action first, then reports its own hotkey text.
    function test_shortcutTable_data() {
        return [
            { tag: "toggleOverlay F5", key: Qt.Key_F5, mods: Qt.NoModifier, call: "toggleOverlay", report: "F5" },
            { tag: "openSettings F6", key: Qt.Key_F6, mods: Qt.NoModifier, call: "showSettings", report: "F6" },
            { tag: "cursor Alt+1", key: Qt.Key_1, mods: Qt.AltModifier, call: "setTool:cursor", report: "Alt+1" },
            { tag: "spotlight Alt+2", key: Qt.Key_2, mods: Qt.AltModifier, call: "setTool:spotlight", report: "Alt+2" },
            { tag: "pen Alt+3", key: Qt.Key_3, mods: Qt.AltModifier, call: "setTool:pen", report: "Alt+3" },
            { tag: "arrow Alt+4", key: Qt.Key_4, mods: Qt.AltModifier, call: "setTool:arrow", report: "Alt+4" },
            { tag: "rectangle Alt+5", key: Qt.Key_5, mods: Qt.AltModifier, call: "setTool:rectangle", report: "Alt+5" },
            { tag: "circle Alt+6", key: Qt.Key_6, mods: Qt.AltModifier, call: "setTool:circle", report: "Alt+6" },
            { tag: "highlighter Alt+7", key: Qt.Key_7, mods: Qt.AltModifier, call: "setTool:highlighter", report: "Alt+7" },
            { tag: "exitToCursor Esc", key: Qt.Key_Escape, mods: Qt.NoModifier, call: "setTool:cursor", report: "Esc" },
            { tag: "clear Ctrl+Shift+K", key: Qt.Key_K, mods: Qt.ControlModifier | Qt.ShiftModifier, call: "clearDrawing", report: "Ctrl+Shift+K" },
            { tag: "quit Ctrl+Shift+Q", key: Qt.Key_Q, mods: Qt.ControlModifier | Qt.ShiftModifier, call: "requestQuit", report: "Ctrl+Shift+Q" }
        ]
    }

    function test_shortcutTable(data) {
        keyClick(data.key, data.mods)
        compare(appController.calls, [data.call])
        compare(appController.keystrokes, [data.report])
    }

    function test_undoRedo_data() {
        return [
            { tag: "enabled", enabled: true, undos: 1, redos: 1 },
            { tag: "disabled still reports", enabled: false, undos: 0, redos: 0 }
        ]
    }

    function test_undoRedo(data) {
        settingsManager.setUndoRedoEnabled(data.enabled)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        compare(drawingModel.undos, data.undos)
        compare(drawingModel.redos, data.redos)
        compare(appController.keystrokes, ["Ctrl+Z", "Ctrl+Shift+Z"])
    }

    function test_rebindingTakesEffectAtOnce() {
        settingsManager.setHotkeyForAction("pen", "Ctrl+Alt+P")
        keyClick(Qt.Key_3, Qt.AltModifier)
        compare(appController.calls, [])
        keyClick(Qt.Key_P, Qt.ControlModifier | Qt.AltModifier)
        compare(appController.calls, ["setTool:pen"])
        compare(appController.keystrokes, ["Ctrl+Alt+P"])
    }

    // The store says "Win"; Qt calls that modifier Meta.
    function test_windowsKeyBinding() {
        settingsManager.setHotkeyForAction("spotlight", "Ctrl+Win+S")
        keyClick(Qt.Key_S, Qt.ControlModifier | Qt.MetaModifier)
        compare(appController.calls, ["setTool:spotlight"])
        compare(appController.keystrokes, ["Ctrl+Win+S"])
    }

    function test_exitWithMagnifierOnlySwitchesItOff() {
        appController.currentTool = "pen"
        appController.magnifierEnabled = true
        keyClick(Qt.Key_Escape)
        compare(appController.calls, ["setMagnifierEnabled:false"])
        compare(appController.currentTool, "pen")
        compare(appController.keystrokes, [])
        keyClick(Qt.Key_Escape)
        compare(appController.calls, ["setMagnifierEnabled:false", "setTool:cursor"])
        compare(appController.keystrokes, ["Esc"])
    }

    function test_exitHasNoKeyWhileSelectingRegion() {
        appController.regionSelecting = true
        keyClick(Qt.Key_Escape)
        compare(appController.calls, [])
        compare(appController.keystrokes, [])
        appController.regionSelecting = false
        keyClick(Qt.Key_Escape)
        compare(appController.calls, ["setTool:cursor"])
    }

    function test_keystrokesOffStillActs() {
        settingsManager.setKeystrokesEnabled(false)
        keyClick(Qt.Key_3, Qt.AltModifier)
        keyClick(Qt.Key_C)
        keyClick(Qt.Key_BracketRight)
        compare(appController.calls, ["setTool:pen", "setCurrentPenColor"])
        compare(settingsManager.brushSize, 7)
        compare(appController.keystrokes, [])
    }

    function test_brushSizeKeys_data() {
        return [
            { tag: "smaller", start: 6, key: Qt.Key_BracketLeft, expected: 5 },
            { tag: "smaller stops at 1", start: 1, key: Qt.Key_BracketLeft, expected: 1 },
            { tag: "larger", start: 6, key: Qt.Key_BracketRight, expected: 7 },
            { tag: "larger stops at 32", start: 32, key: Qt.Key_BracketRight, expected: 32 }
        ]
    }

    function test_brushSizeKeys(data) {
        settingsManager.setBrushSize(data.start)
        settingsManager.setShowAlphaNumericKeys(true)
        keyClick(data.key)
        compare(settingsManager.brushSize, data.expected)
        // neither bracket belongs to a class the filter shows
        compare(appController.keystrokes, [])
    }

    function test_colourCycle_data() {
        return [
            { tag: "yellow in upper case goes to green", from: "#F4C24A", to: AppTheme.green },
            { tag: "text in lower case wraps to red", from: "#eceef2", to: AppTheme.red },
            { tag: "outside the palette goes to yellow", from: "#FF5252", to: AppTheme.yellow },
            { tag: "red goes to yellow", from: "#f05d5d", to: AppTheme.yellow },
            { tag: "magenta goes to text", from: "#C57BE0", to: AppTheme.text }
        ]
    }

    function test_colourCycle(data) {
        appController.currentPenColor = data.from
        keyClick(Qt.Key_C)
        verify(Qt.colorEqual(appController.currentPenColor, data.to), appController.currentPenColor)
    }

    function test_colourKeyReportedOnlyWithLetters() {
        keyClick(Qt.Key_C)
        compare(appController.keystrokes, [])
        settingsManager.setShowAlphaNumericKeys(true)
        keyClick(Qt.Key_C)
        compare(appController.keystrokes, ["C"])
    }

    // The filter's key classes decide only for texts that are not a labelled action's hotkey.
    function test_keystrokeFilter_data() {
        return [
            { tag: "letter hidden", combo: "A", alpha: false, fn: true, nav: true, mod: true, shown: false },
            { tag: "letter shown", combo: "A", alpha: true, fn: false, nav: false, mod: false, shown: true },
            { tag: "digit shown", combo: "7", alpha: true, fn: false, nav: false, mod: false, shown: true },
            { tag: "lower-case letter is no class", combo: "a", alpha: true, fn: true, nav: true, mod: true, shown: false },
            { tag: "two letters are no class", combo: "AB", alpha: true, fn: true, nav: true, mod: true, shown: false },
            { tag: "function key shown", combo: "F12", alpha: false, fn: true, nav: false, mod: false, shown: true },
            { tag: "function key hidden", combo: "F12", alpha: true, fn: false, nav: true, mod: true, shown: false },
            { tag: "F alone is a letter", combo: "F", alpha: true, fn: false, nav: false, mod: false, shown: true },
            { tag: "navigation shown", combo: "Esc", alpha: false, fn: false, nav: true, mod: false, shown: true },
            { tag: "combination shown", combo: "Ctrl+B", alpha: false, fn: false, nav: false, mod: true, shown: true },
            { tag: "combination hidden", combo: "Ctrl+B", alpha: true, fn: true, nav: true, mod: false, shown: false },
            { tag: "combination with F key needs modifiers class", combo: "Shift+F3", alpha: false, fn: true, nav: false, mod: false, shown: false },
            { tag: "bracket is no class", combo: "[", alpha: true, fn: true, nav: true, mod: true, shown: false },
            { tag: "labelled hotkey always shown", combo: "Alt+3", alpha: false, fn: false, nav: false, mod: false, shown: true },
            { tag: "labelled F5 always shown", combo: "F5", alpha: false, fn: false, nav: false, mod: false, shown: true },
            { tag: "capture hotkey has no label", combo: "Ctrl+Shift+S", alpha: false, fn: false, nav: false, mod: false, shown: false }
        ]
    }

    function test_keystrokeFilter(data) {
        settingsManager.setShowAlphaNumericKeys(data.alpha)
        settingsManager.setShowFunctionKeys(data.fn)
        settingsManager.setShowNavigationKeys(data.nav)
        settingsManager.setShowModifierKeys(data.mod)
        win.reportKeystroke(data.combo)
        compare(appController.keystrokes, data.shown ? [data.combo] : [])
    }

    function test_commandLabel() {
        compare(win.commandLabel("F5"), "Pause")
        compare(win.commandLabel("Esc"), "Cursor")
        compare(win.commandLabel("Alt+5"), "Rect")
        compare(win.commandLabel("Ctrl+Shift+A"), "")
        compare(win.commandLabel("f5"), "")   // case-sensitive
        settingsManager.setHotkeyForAction("clear", "Ctrl+Alt+K")
        compare(win.commandLabel("Ctrl+Shift+K"), "")
        compare(win.commandLabel("Ctrl+Alt+K"), "Clear")
    }

    function test_overlayVisibility_data() {
        return [
            { tag: "no displays", displays: [], visible: true },
            { tag: "control display enabled", displays: [{ id: "RIGHT", enabled: false }, { id: "LEFT", enabled: true }], visible: true },
            { tag: "control display disabled", displays: [{ id: "LEFT", enabled: false }], visible: false },
            { tag: "no record for the control display", displays: [{ id: "RIGHT", enabled: false }], visible: true }
        ]
    }

    function test_overlayVisibility(data) {
        displayManager.displays = data.displays
        compare(findChild(win.contentItem, "overlayHost").visible, data.visible)
    }

    function test_overlayFollowsControlDisplay() {
        displayManager.displays = [{ id: "LEFT", enabled: true }, { id: "RIGHT", enabled: false }]
        const host = findChild(win.contentItem, "overlayHost")
        verify(host.visible)
        displayManager.controlDisplayId = "RIGHT"
        verify(!host.visible)
    }
}
