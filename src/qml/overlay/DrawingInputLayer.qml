import QtQuick
import QtQuick.Window
import QuorvelApp

// Turns mouse input on one overlay window into strokes of the stroke model and previews the stroke in progress
// until it is committed. The right button opens the canvas menu; every accepted press can show a ripple.
Item {
    id: root

    readonly property string displayId: displayManager.displayIdForScreen(Screen.name)
    readonly property bool displayEnabled: {
        if (displayId === "")
            return true
        const displays = displayManager.displays
        for (let i = 0; i < displays.length; ++i) {
            if (displays[i].id === displayId)
                return displays[i].enabled
        }
        return true
    }
    property var activePoints: []
    readonly property int hotkeysRevision: settingsManager.hotkeysRevision

    readonly property alias ripple: ripple
    readonly property alias canvasCtxMenu: canvasCtxMenu
    readonly property alias inputArea: inputArea
    readonly property alias preview: livePreview

    function shortcutLabel(actionId) {
        void hotkeysRevision
        const sequence = settingsManager.hotkeyForAction(actionId)
        return AppTheme.isLinux ? sequence.replace("Win", "Super") : sequence
    }

    // The preview paints with the values the stroke is committed with, by the same rules as the committed ink.
    function startActiveStroke(point) {
        livePreview.begin(point, appController.currentTool, settingsManager.brushSize,
                          appController.currentPenColor, settingsManager.strokeSmoothing)
    }

    function updateActiveStroke(point) {
        livePreview.appendPoint(point)
    }

    function clearActiveStroke() {
        livePreview.clear()
    }

    // A stroke in progress whose input goes away (a tool without drawing, the overlay hidden, the press taken
    // by another window) is committed, so undo can remove it and the next press cannot drop it. Only a display
    // being disabled drops it.
    function finishActiveStroke() {
        if (activePoints.length === 0)
            return
        if (displayEnabled)
            drawingModel.endStroke()
        else
            drawingModel.cancelStroke()
        activePoints = []
        clearActiveStroke()
    }

    function rippleColor(button) {
        if (button === Qt.RightButton)
            return settingsManager.rightClickColor
        if (button === Qt.MiddleButton)
            return settingsManager.middleClickColor
        return settingsManager.leftClickColor
    }

    function rippleLabel(button) {
        if (button === Qt.RightButton)
            return "R"
        if (button === Qt.MiddleButton)
            return "M"
        return "L"
    }

    onDisplayEnabledChanged: {
        if (!displayEnabled && activePoints.length > 0) {
            drawingModel.cancelStroke()
            activePoints = []
            clearActiveStroke()
        }
    }

    onVisibleChanged: if (!visible) finishActiveStroke()

    StrokePreviewItem {
        id: livePreview
        objectName: "livePreview"
        anchors.fill: parent
    }

    ClickRipple {
        id: ripple
        objectName: "ripple"
    }

    CtxMenu {
        id: canvasCtxMenu
        objectName: "canvasCtxMenu"

        CtxItem {
            objectName: "undoRow"
            label: "Undo"
            shortcut: root.shortcutLabel("undo")
            disabled: !settingsManager.undoRedoEnabled || !drawingModel.canUndo
            onTriggered: { drawingModel.undoLastStroke(); canvasCtxMenu.close() }
        }
        CtxItem {
            objectName: "redoRow"
            label: "Redo"
            shortcut: root.shortcutLabel("redo")
            disabled: !settingsManager.undoRedoEnabled || !drawingModel.canRedo
            onTriggered: { drawingModel.redoLastStroke(); canvasCtxMenu.close() }
        }
        CtxItem {
            objectName: "clearRow"
            label: "Clear All"
            shortcut: root.shortcutLabel("clear")
            danger: true
            onTriggered: { drawingModel.clear(); canvasCtxMenu.close() }
        }
        Item {
            width: parent ? parent.width : 0
            height: 1
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 12
                height: 1
                color: "#14FFFFFF"
            }
        }
        CtxItem {
            objectName: "cursorRow"
            label: "Cursor Mode"
            shortcut: root.shortcutLabel("exitToCursor")
            onTriggered: { appController.setTool("cursor"); canvasCtxMenu.close() }
        }
        CtxItem {
            objectName: "pauseRow"
            label: "Pause Overlay"
            shortcut: root.shortcutLabel("toggleOverlay")
            onTriggered: { appController.toggleOverlay(); canvasCtxMenu.close() }
        }
        CtxItem {
            objectName: "settingsRow"
            label: "Settings..."
            shortcut: root.shortcutLabel("openSettings")
            onTriggered: { appController.showSettings(); canvasCtxMenu.close() }
        }
    }

    MouseArea {
        id: inputArea
        objectName: "inputArea"
        anchors.fill: parent
        enabled: root.displayEnabled && appController.currentTool !== "spotlight"
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        cursorShape: Qt.CrossCursor

        onPressed: (mouse) => {
            const point = Qt.point(mouse.x, mouse.y)
            if (settingsManager.clickRippleEnabled)
                ripple.trigger(mouse.x, mouse.y, root.rippleColor(mouse.button), root.rippleLabel(mouse.button))
            if (mouse.button === Qt.RightButton) {
                if (root.activePoints.length > 0) {
                    drawingModel.endStroke()
                    root.activePoints = []
                    root.clearActiveStroke()
                }
                canvasCtxMenu.popup(mouse.x, mouse.y)
                return
            }
            if (mouse.button === Qt.MiddleButton)
                return
            root.finishActiveStroke()
            root.activePoints = [point]
            drawingModel.beginStroke(point, appController.currentTool, settingsManager.brushSize,
                                     appController.currentPenColor, root.displayId, settingsManager.strokeSmoothing)
            root.startActiveStroke(point)
        }

        onPositionChanged: (mouse) => {
            if (!pressed || !(mouse.buttons & Qt.LeftButton) || root.activePoints.length === 0)
                return
            const point = Qt.point(mouse.x, mouse.y)
            const points = root.activePoints
            points.push(point)
            root.activePoints = points
            drawingModel.appendPoint(point)
            root.updateActiveStroke(point)
        }

        onEnabledChanged: if (!enabled) root.finishActiveStroke()
        onCanceled: root.finishActiveStroke()

        onReleased: (mouse) => {
            if (mouse.button !== Qt.LeftButton)
                return
            drawingModel.endStroke()
            root.activePoints = []
            root.clearActiveStroke()
        }
    }
}
