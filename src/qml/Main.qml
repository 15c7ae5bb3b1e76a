import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QuorvelApp

// The control window: hosts the annotation overlay of the control display and repeats the hotkeys as
// window shortcuts (plus "[", "]" and "C") while it is the active window.
ApplicationWindow {
    id: root
    objectName: "root"

    width: 1
    height: 1
    visible: compositorRunning
    title: "Quorvel"
    color: "transparent"

    // Until its first frame is on screen, a newly mapped window shows whatever the compositor has for it, often
    // opaque white: it stays fully transparent until then, and again each time it is hidden.
    opacity: 0
    onVisibleChanged: if (!visible) opacity = 0
    onFrameSwapped: if (opacity < 1) opacity = 1
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    // Shown without taking the keyboard from the presenter's application (Qt reads this property at every show).
    readonly property bool _q_showWithoutActivating: true
    // Set by the window manager: false while no compositing manager runs, and the window then stays unmapped.
    property bool compositorRunning: true

    readonly property int hotkeysRevision: settingsManager.hotkeysRevision

    // Hotkey action to the command label the keystroke display shows; only whether a label exists
    // matters here. The capture actions have none.
    readonly property var commandLabels: [
        ["toggleOverlay", "Pause"], ["openSettings", "Settings"], ["cursor", "Cursor"],
        ["spotlight", "Spotlight"], ["pen", "Pen"], ["arrow", "Arrow"], ["rectangle", "Rect"],
        ["circle", "Ellipse"], ["highlighter", "Highlight"], ["exitToCursor", "Cursor"], ["undo", "Undo"],
        ["redo", "Redo"], ["clear", "Clear"], ["quit", "Quit"]
    ]

    function commandLabel(combo) {
        for (let i = 0; i < commandLabels.length; ++i) {
            if (settingsManager.hotkeyForAction(commandLabels[i][0]) === combo)
                return commandLabels[i][1]
        }
        return ""
    }

    // Passes a handled key to the keystroke display when the user has chosen to see its kind.
    function reportKeystroke(combo) {
        if (!settingsManager.keystrokesEnabled)
            return
        if (commandLabel(combo) !== "") {
            appController.reportKeystroke(combo)
            return
        }
        const letterOrDigit = /^[A-Z0-9]$/.test(combo)
        const functionKey = /^F[0-9]+$/.test(combo)
        const navigation = combo === "Esc"
        const combination = combo.indexOf("+") >= 0
        if ((letterOrDigit && settingsManager.showAlphaNumericKeys)
                || (functionKey && settingsManager.showFunctionKeys)
                || (navigation && settingsManager.showNavigationKeys)
                || (combination && settingsManager.showModifierKeys))
            appController.reportKeystroke(combo)
    }

    function reportCommand(action) {
        reportKeystroke(settingsManager.hotkeyForAction(action))
    }

    // The stored hotkey of an action as a window-shortcut sequence. Qt calls the Windows key "Meta".
    function shortcutSequence(action) {
        void root.hotkeysRevision
        const text = settingsManager.hotkeyForAction(action) || ""
        if (text === "")
            return ""
        const parts = text.split("+")
        for (let i = 0; i < parts.length - 1; ++i) {
            if (parts[i] === "Win")
                parts[i] = "Meta"
        }
        return parts.join("+")
    }

    readonly property var penPalette: [AppTheme.red, AppTheme.yellow, AppTheme.green, AppTheme.blue,
                                       AppTheme.magenta, AppTheme.text]

    function cycleColor() {
        const current = String(appController.currentPenColor).toLowerCase()
        let index = 0
        for (let i = 0; i < penPalette.length; ++i) {
            if (penPalette[i].toString().toLowerCase() === current) {
                index = i
                break
            }
        }
        appController.setCurrentPenColor(penPalette[(index + 1) % penPalette.length].toString())
    }

    // The control display's record decides; without one the overlay stays visible.
    function controlDisplayEnabled() {
        const displays = displayManager.displays || []
        for (let i = 0; i < displays.length; ++i) {
            if (displays[i].id === displayManager.controlDisplayId)
                return displays[i].enabled
        }
        return true
    }

    // The annotation overlay of the control display; it fills the window.
    Item {
        id: overlayHost
        objectName: "overlayHost"
        anchors.fill: parent
        visible: root.controlDisplayEnabled()

        OverlayRoot {
            id: overlayRoot
            objectName: "overlayRoot"
            anchors.fill: parent
            spotlightDarkensWindow: true
        }
    }

    Shortcut {
        objectName: "shortcut_toggleOverlay"
        sequence: root.shortcutSequence("toggleOverlay")
        onActivated: { appController.toggleOverlay(); root.reportCommand("toggleOverlay") }
    }
    Shortcut {
        objectName: "shortcut_openSettings"
        sequence: root.shortcutSequence("openSettings")
        onActivated: { appController.showSettings(); root.reportCommand("openSettings") }
    }
    Shortcut {
        objectName: "shortcut_cursor"
        sequence: root.shortcutSequence("cursor")
        onActivated: { appController.setTool("cursor"); root.reportCommand("cursor") }
    }
    Shortcut {
        objectName: "shortcut_spotlight"
        sequence: root.shortcutSequence("spotlight")
        onActivated: { appController.setTool("spotlight"); root.reportCommand("spotlight") }
    }
    Shortcut {
        objectName: "shortcut_pen"
        sequence: root.shortcutSequence("pen")
        onActivated: { appController.setTool("pen"); root.reportCommand("pen") }
    }
    Shortcut {
        objectName: "shortcut_arrow"
        sequence: root.shortcutSequence("arrow")
        onActivated: { appController.setTool("arrow"); root.reportCommand("arrow") }
    }
    Shortcut {
        objectName: "shortcut_rectangle"
        sequence: root.shortcutSequence("rectangle")
        onActivated: { appController.setTool("rectangle"); root.reportCommand("rectangle") }
    }
    Shortcut {
        objectName: "shortcut_circle"
        sequence: root.shortcutSequence("circle")
        onActivated: { appController.setTool("circle"); root.reportCommand("circle") }
    }
    Shortcut {
        objectName: "shortcut_highlighter"
        sequence: root.shortcutSequence("highlighter")
        onActivated: { appController.setTool("highlighter"); root.reportCommand("highlighter") }
    }
    Shortcut {
        objectName: "shortcut_exitToCursor"
        // No key while a region is selected: the selection layer takes the key itself.
        sequence: appController.regionSelecting ? "" : root.shortcutSequence("exitToCursor")
        onActivated: {
            if (appController.magnifierEnabled) {
                appController.setMagnifierEnabled(false)
                return
            }
            appController.setTool("cursor")
            root.reportCommand("exitToCursor")
        }
    }
    Shortcut {
        objectName: "shortcut_undo"
        sequence: root.shortcutSequence("undo")
        onActivated: {
            if (settingsManager.undoRedoEnabled)
                drawingModel.undoLastStroke()
            root.reportCommand("undo")
        }
    }
    Shortcut {
        objectName: "shortcut_redo"
        sequence: root.shortcutSequence("redo")
        onActivated: {
            if (settingsManager.undoRedoEnabled)
                drawingModel.redoLastStroke()
            root.reportCommand("redo")
        }
    }
    Shortcut {
        objectName: "shortcut_clear"
        sequence: root.shortcutSequence("clear")
        onActivated: { appController.clearDrawing(); root.reportCommand("clear") }
    }
    Shortcut {
        objectName: "shortcut_brushSmaller"
        sequence: "["
        onActivated: {
            settingsManager.setBrushSize(Math.max(1, settingsManager.brushSize - 1))
            root.reportKeystroke("[")
        }
    }
    Shortcut {
        objectName: "shortcut_brushLarger"
        sequence: "]"
        onActivated: {
            settingsManager.setBrushSize(Math.min(32, settingsManager.brushSize + 1))
            root.reportKeystroke("]")
        }
    }
    Shortcut {
        objectName: "shortcut_quit"
        sequence: root.shortcutSequence("quit")
        onActivated: { appController.requestQuit(); root.reportCommand("quit") }
    }
    Shortcut {
        objectName: "shortcut_colorCycle"
        sequence: "C"
        onActivated: { root.cycleColor(); root.reportKeystroke("C") }
    }

    Component.onCompleted: {
        if (Qt.platform.os === "windows" && typeof winAcrylic !== "undefined" && winAcrylic)
            winAcrylic.applyDarkTitleBar(root)
    }
}
