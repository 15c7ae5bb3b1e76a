import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuorvelApp

// The presenter's control bar: a dark pill with a drag handle above it. It never places itself: the heads-up
// window puts it at the top of the control display and a secondary overlay shows a disabled copy while the
// toolbar is moved there. It keeps no state of its own; everything shown comes from the context objects.
Item {
    id: root

    signal quitRequested()
    signal dragMoveTo(real toolbarWindowX, real toolbarWindowY, real globalCursorX, real globalCursorY)
    signal dragFinished(bool committed)

    // One allowance for whichever of the capture and record menus is open; they never add up.
    readonly property real captureRecordMenuExtraHeight:
        captureMenu.visible || (recordMenu.visible && appController.recordingAvailable) ? AppTheme.px(142) : 0
    readonly property real pauseMenuExtraHeight: pauseMenu.visible ? pauseMenu.anchors.topMargin + pauseMenu.height : 0
    readonly property Item swatchMenuPanel: {
        for (let i = 0; i < swatchCtxMenu.children.length; ++i) {
            if (swatchCtxMenu.children[i].objectName === "panel")
                return swatchCtxMenu.children[i]
        }
        return null
    }
    readonly property real swatchMenuExtraHeight: swatchCtxMenu.visible && swatchMenuPanel ? swatchMenuPanel.height : 0
    readonly property real menusExtraHeight: pauseMenuExtraHeight + swatchMenuExtraHeight + captureRecordMenuExtraHeight

    // The pill, widened to the handle where the handle is wider, the handle strip and every open menu.
    readonly property rect toolbarRect: {
        const left = Math.min(bg.x, dragHandle.x)
        const right = Math.max(bg.x + bg.width, dragHandle.x + dragHandle.width)
        return Qt.rect(root.x + left, root.y + dragHandle.y, right - left,
                       bg.y + bg.height - dragHandle.y + menusExtraHeight)
    }
    readonly property rect toastRect: recSavedToast.opacity > 0
                                      ? Qt.rect(recSavedToast.x + root.x, recSavedToast.y + root.y,
                                                recSavedToast.width, recSavedToast.height)
                                      : Qt.rect(0, 0, 0, 0)

    // The height the toolbar settles at; `height` animates towards it. Menus that open downwards size
    // themselves by this value, so a panel never flips upwards while the toolbar is still growing.
    readonly property real settledHeight: bg.height + AppTheme.px(22) + menusExtraHeight

    readonly property int hotkeysRevision: settingsManager.hotkeysRevision
    // The pill, for the parts in their own documents that place themselves against it (menus, toast).
    readonly property alias bg: bg
    readonly property alias recordSlot: recordSlot
    // The record slot's top left corner in the toolbar; the reads name what moves it.
    readonly property point recordSlotPos: {
        bg.x; bg.y; mainRow.x; mainRow.y; recordSlot.x; recordSlot.y
        return recordSlot.mapToItem(root, 0, 0)
    }
    // A menu or the recording-saved toast is up: something of the toolbar's own may lie over any of its controls.
    readonly property bool panelOpen: captureMenu.visible || recordMenu.visible || pauseMenu.visible
                                      || swatchCtxMenu.visible || recSavedToast.opacity > 0

    readonly property var tools: [
        { id: "cursor", icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/cursor.svg" },
        { id: "spotlight", icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/spotlight.svg" },
        { id: "pen", icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/pen.svg" },
        { id: "arrow", icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/arrow.svg" },
        { id: "rectangle", icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/rectangle.svg" },
        { id: "circle", icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/circle.svg" },
        { id: "highlighter", icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/highlighter.svg" }
    ]
    readonly property var colorPalette: [AppTheme.red, AppTheme.yellow, AppTheme.green, AppTheme.blue,
                                         AppTheme.magenta, AppTheme.text]

    // Colours are compared as texts: case never matters, the number of hex digits does.
    function normalizedColor(value) {
        if (value === null || value === undefined || value === "")
            return ""
        return String(value).toLowerCase()
    }

    function shortcutLabel(actionId) {
        // Reading the revision makes every binding that shows a hotkey follow a rebinding.
        if (root.hotkeysRevision < 0)
            return ""
        const value = settingsManager.hotkeyForAction(actionId) || ""
        return AppTheme.isLinux ? value.replace("Win", "Super") : value
    }

    width: bg.width + AppTheme.px(20)
    height: settledHeight

    Behavior on height {
        NumberAnimation { duration: AppTheme.durationNormal; easing.type: Easing.OutCubic }
    }

    // The same move gesture as the drag handle, reckoned in deltas of the pointer. Nothing places one.
    component ToolbarDragZone: MouseArea {
        id: zone

        property Item toolbar: null
        property bool moving: false
        property real pressGlobalX: 0
        property real pressGlobalY: 0
        property real lastGlobalX: 0
        property real lastGlobalY: 0

        function globalPoint(mouseX, mouseY) {
            const win = toolbar.Window.window
            const inToolbar = zone.mapToItem(toolbar, mouseX, mouseY)
            return Qt.point((win ? win.x : Screen.virtualX) + toolbar.x + inToolbar.x,
                            (win ? win.y : Screen.virtualY) + toolbar.y + inToolbar.y)
        }

        hoverEnabled: true
        cursorShape: Qt.ArrowCursor
        acceptedButtons: Qt.LeftButton
        preventStealing: true

        onPressed: mouse => {
            const p = globalPoint(mouse.x, mouse.y)
            moving = false
            pressGlobalX = lastGlobalX = p.x
            pressGlobalY = lastGlobalY = p.y
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const p = globalPoint(mouse.x, mouse.y)
            if (!moving) {
                if (Math.abs(p.x - pressGlobalX) + Math.abs(p.y - pressGlobalY) < 4)
                    return
                moving = true
                appController.beginToolbarMove()
            }
            const dx = p.x - lastGlobalX
            const dy = p.y - lastGlobalY
            lastGlobalX = p.x
            lastGlobalY = p.y
            toolbar.dragMoveTo(toolbar.x + dx, toolbar.y + dy, p.x, p.y)
        }
        onReleased: {
            if (!moving)
                return
            moving = false
            toolbar.dragFinished(appController.endToolbarMove())
        }
        onCanceled: {
            if (!moving)
                return
            moving = false
            appController.endToolbarMove()
            toolbar.dragFinished(false)
        }
    }

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: AppTheme.px(14)
        width: mainRow.implicitWidth + AppTheme.px(12)
        height: AppTheme.toolbarChromeHeight
        radius: AppTheme.cornerRadius
        color: "#EB14171C"
        border.color: AppTheme.borderHi
        border.width: 1

        component TBtn: Item {
            id: tbtn

            property string iconSrc: ""
            property bool active: false
            property string toolTip: ""
            property bool tbEnabled: true

            signal clicked()

            implicitWidth: AppTheme.toolbarButtonWidth
            implicitHeight: AppTheme.toolbarButtonHeight
            width: implicitWidth
            height: implicitHeight
            opacity: tbEnabled ? 1.0 : 0.35

            Behavior on opacity {
                NumberAnimation { duration: 100 }
            }

            Rectangle {
                objectName: "background"
                anchors.fill: parent
                radius: AppTheme.cornerSmall
                color: !tbtn.tbEnabled ? "transparent"
                                       : tbtnMA.pressed ? "#18FFFFFF"
                                                        : tbtn.active ? AppTheme.accentSoft
                                                                      : tbtnMA.containsMouse ? "#10FFFFFF"
                                                                                             : "transparent"
                Behavior on color {
                    ColorAnimation { duration: AppTheme.durationFast }
                }

                Rectangle {
                    objectName: "underline"
                    visible: tbtn.active
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    width: AppTheme.px(16)
                    height: AppTheme.px(2)
                    radius: AppTheme.px(1)
                    color: AppTheme.accent
                }
            }

            // Only draws the tinted icon; the MouseArea below takes the input.
            ToolButton {
                objectName: "icon"
                anchors.centerIn: parent
                enabled: false
                background: null
                padding: 0
                implicitWidth: AppTheme.iconSize
                implicitHeight: AppTheme.iconSize
                icon.source: tbtn.iconSrc
                icon.width: AppTheme.iconSize
                icon.height: AppTheme.iconSize
                icon.color: tbtn.active ? AppTheme.accent : AppTheme.text
            }

            MouseArea {
                id: tbtnMA
                objectName: "tbtnMA"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                cursorShape: tbtn.tbEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    if (tbtn.tbEnabled)
                        tbtn.clicked()
                }
            }

            ToolTip.visible: toolTip !== "" && tbtnMA.containsMouse
            ToolTip.text: toolTip
            ToolTip.delay: 500
        }

        component Sep: Rectangle {
            implicitWidth: 1
            implicitHeight: AppTheme.px(18)
            color: AppTheme.border
            Layout.leftMargin: 4
            Layout.rightMargin: 4
        }

        RowLayout {
            id: mainRow
            objectName: "mainRow"
            anchors.centerIn: parent
            spacing: AppTheme.px(4)

            PauseButton { id: pauseBtn; objectName: "pauseBtn"; toolbar: root; menu: pauseMenu }

            Sep {}

            Repeater {
                model: root.tools
                delegate: TBtn {
                    required property var modelData
                    objectName: "tool_" + modelData.id
                    iconSrc: modelData.icon
                    active: appController.overlayEnabled && appController.currentTool === modelData.id
                    onClicked: {
                        appController.setTool(modelData.id)
                        if (!appController.overlayEnabled)
                            appController.toggleOverlay()
                    }
                }
            }

            Sep {}

            Repeater {
                model: root.colorPalette
                delegate: Item {
                    id: swatch

                    required property var modelData
                    required property int index
                    readonly property bool isActive: root.normalizedColor(appController.currentPenColor)
                                                     === root.normalizedColor(modelData)

                    objectName: "swatch" + index
                    Layout.preferredWidth: AppTheme.px(20)
                    Layout.preferredHeight: AppTheme.toolbarButtonHeight
                    Layout.alignment: Qt.AlignVCenter
                    scale: swMA.containsMouse ? 1.08 : 1.0

                    Behavior on scale {
                        NumberAnimation { duration: 100 }
                    }

                    Rectangle {
                        objectName: "ring"
                        visible: swatch.isActive
                        anchors.centerIn: parent
                        width: AppTheme.px(24)
                        height: width
                        radius: width / 2
                        color: AppTheme.accent
                    }
                    Rectangle {
                        objectName: "gap"
                        visible: swatch.isActive
                        anchors.centerIn: parent
                        width: AppTheme.px(20)
                        height: width
                        radius: width / 2
                        color: AppTheme.bg
                    }
                    Rectangle {
                        objectName: "dot"
                        anchors.centerIn: parent
                        width: AppTheme.px(16)
                        height: width
                        radius: width / 2
                        color: swatch.modelData
                    }

                    MouseArea {
                        id: swMA
                        objectName: "swMA"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: mouse => {
                            if (mouse.button === Qt.RightButton) {
                                const corner = swatch.mapToItem(root, 0, swatch.height)
                                swatchCtxMenu.popup(corner.x, corner.y)
                            } else {
                                appController.setCurrentPenColor(String(swatch.modelData))
                            }
                        }
                    }
                }
            }

            Sep {}

            SizeScrubber {
                id: sizeScrubber
                objectName: "sizeScrubber"
                Layout.alignment: Qt.AlignVCenter
            }

            Sep {}

            // The lens would capture itself outside Windows, so the button exists there only.
            TBtn {
                objectName: "magnifierBtn"
                visible: AppTheme.isWindows
                Layout.preferredWidth: visible ? AppTheme.toolbarButtonWidth : 0
                iconSrc: "qrc:/qt/qml/QuorvelApp/src/assets/icons/magnifier.svg"
                toolTip: qsTr("Magnifier lens")
                active: appController.magnifierEnabled
                onClicked: appController.toggleMagnifier()
            }

            Sep {
                visible: AppTheme.isWindows
            }

            TBtn {
                objectName: "undoBtn"
                iconSrc: "qrc:/qt/qml/QuorvelApp/src/assets/icons/undo.svg"
                toolTip: qsTr("Undo  %1").arg(root.shortcutLabel("undo"))
                tbEnabled: settingsManager.undoRedoEnabled && drawingModel.canUndo
                onClicked: drawingModel.undoLastStroke()
            }

            TBtn {
                objectName: "clearBtn"
                iconSrc: "qrc:/qt/qml/QuorvelApp/src/assets/icons/clear.svg"
                toolTip: qsTr("Clear all  %1").arg(root.shortcutLabel("clear"))
                onClicked: appController.clearDrawing()
            }

            Sep {}

            CaptureButton { id: captureBtn; objectName: "captureBtn"; toolbar: root; menu: captureMenu }
            RecordSlot { id: recordSlot; objectName: "recordSlot"; toolbar: root; menu: recordMenu }
        }
    }

    CaptureMenu {
        id: captureMenu; objectName: "captureMenu"; anchors.fill: parent; z: 200; toolbar: root; button: captureBtn
    }
    RecordMenu {
        id: recordMenu; objectName: "recordMenu"; anchors.fill: parent; z: 200; toolbar: root; button: recordSlot
    }

    Item {
        id: dragHandle
        objectName: "dragHandle"

        property bool dragging: false
        property real startGlobalX: 0
        property real startGlobalY: 0
        property real pressOffsetX: 0
        property real pressOffsetY: 0

        // Where the toolbar's window starts on the desktop; outside a window, the screen's virtual desktop.
        function windowOrigin() {
            const win = root.Window.window
            return win ? Qt.point(win.x, win.y) : Qt.point(Screen.virtualX, Screen.virtualY)
        }

        function reportFinished(committed) {
            root.dragFinished(committed)
        }

        anchors.horizontalCenter: bg.horizontalCenter
        y: 0
        width: AppTheme.px(96)
        height: AppTheme.toolbarHandleHeight
        z: bg.z + 1

        Rectangle {
            objectName: "grip"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: AppTheme.px(5)
            width: AppTheme.px(42)
            height: AppTheme.px(3)
            radius: height / 2
            color: dragHandleMA.pressed ? AppTheme.accent : dragHandleMA.containsMouse ? "#88FFFFFF" : "#55FFFFFF"
            opacity: dragHandle.visible ? 1 : 0
            Behavior on color {
                ColorAnimation { duration: AppTheme.durationFast }
            }
        }

        // The press point is the press's own: by the time the press is handled the pointer may have moved on,
        // and a start point taken then would shift the toolbar and the distance the move needs to begin. The
        // moves read the cursor from the controller, never the event: the toolbar itself moves under the
        // pointer while they run.
        MouseArea {
            id: dragHandleMA
            objectName: "dragHandleMA"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.ArrowCursor
            preventStealing: true

            onPressed: mouse => {
                const origin = dragHandle.windowOrigin()
                const inToolbar = dragHandleMA.mapToItem(root, mouse.x, mouse.y)
                const p = Qt.point(origin.x + root.x + inToolbar.x, origin.y + root.y + inToolbar.y)
                dragHandle.dragging = false
                dragHandle.startGlobalX = p.x
                dragHandle.startGlobalY = p.y
                dragHandle.pressOffsetX = p.x - origin.x - root.x
                dragHandle.pressOffsetY = p.y - origin.y - root.y
            }
            onPositionChanged: {
                if (!pressed)
                    return
                const p = appController.cursorPos()
                const movedFarEnough = Math.abs(p.x - dragHandle.startGlobalX)
                                       + Math.abs(p.y - dragHandle.startGlobalY) >= 4
                if (!dragHandle.dragging && !movedFarEnough)
                    return
                if (!dragHandle.dragging) {
                    dragHandle.dragging = true
                    appController.beginToolbarMove()
                }
                const origin = dragHandle.windowOrigin()
                root.dragMoveTo(p.x - dragHandle.pressOffsetX - origin.x, p.y - dragHandle.pressOffsetY - origin.y,
                                p.x, p.y)
            }
            onReleased: {
                let committed = false
                if (dragHandle.dragging)
                    committed = appController.endToolbarMove()
                dragHandle.dragging = false
                Qt.callLater(dragHandle.reportFinished, committed)
            }
            onCanceled: {
                if (dragHandle.dragging)
                    appController.endToolbarMove()
                dragHandle.dragging = false
                Qt.callLater(dragHandle.reportFinished, false)
            }
        }

        ToolTip.visible: dragHandleMA.containsMouse && !dragHandleMA.pressed
        ToolTip.delay: 500
        ToolTip.text: qsTr("Move toolbar")
    }

    SwatchMenu {
        id: swatchCtxMenu
        objectName: "swatchCtxMenu"
        toolbar: root
        // Sized by the settled height rather than the animated one, so the panel opens below the swatch at once.
        anchors.fill: undefined
        x: 0
        y: 0
        width: root.width
        height: root.settledHeight
    }

    // Beneath the whole row: a press that no control of the toolbar takes closes the pause menu.
    MouseArea {
        objectName: "pauseMenuBackdrop"
        anchors.fill: parent
        visible: pauseMenu.visible
        z: pauseMenu.z - 1
        acceptedButtons: Qt.LeftButton
        onPressed: pauseMenu.visible = false
    }

    PauseMenu {
        id: pauseMenu
        objectName: "pauseMenu"
        toolbar: root
        anchors.top: bg.bottom
        anchors.topMargin: AppTheme.px(8)
        anchors.left: bg.left
    }

    RecordingSavedToast { id: recSavedToast; objectName: "recSavedToast"; z: 300; toolbar: root; pill: bg }

    Connections {
        target: appController
        // Whatever changed the tool (toolbar, hotkey, settings), the pause menu has done its job.
        function onCurrentToolChanged() { pauseMenu.visible = false }
    }
}
