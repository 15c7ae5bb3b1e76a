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

            // Pause button: a quick click pauses or resumes; a 400 ms hold or a right press opens the menu.
            Item {
                id: pauseBtn
                objectName: "pauseBtn"

                property real longPressProgress: 0
                property real pressX: 0
                property real pressY: 0
                property bool pointerMoved: false
                property bool secondaryPress: false
                readonly property int moveCancelThreshold: AppTheme.isMacOS ? 14 : 5

                function resetPress() {
                    secondaryPress = false
                    longPressProgress = 0
                    pointerMoved = false
                }

                Layout.preferredWidth: AppTheme.toolbarButtonWidth
                Layout.preferredHeight: AppTheme.toolbarButtonHeight
                implicitWidth: AppTheme.toolbarButtonWidth
                implicitHeight: AppTheme.toolbarButtonHeight

                onLongPressProgressChanged: progressRing.requestPaint()

                NumberAnimation {
                    id: longPressAnim
                    objectName: "longPressAnim"
                    target: pauseBtn
                    property: "longPressProgress"
                    from: 0
                    to: 1
                    duration: 400
                    easing.type: Easing.Linear
                    // Only a hold that runs its course opens the menu; stopping the animation does not.
                    onFinished: pauseMenu.visible = true
                }

                Rectangle {
                    objectName: "background"
                    anchors.fill: parent
                    radius: AppTheme.cornerSmall
                    color: pauseMA.pressed ? AppTheme.accentSoft : pauseMA.containsMouse ? "#10FFFFFF" : "transparent"
                    Behavior on color {
                        ColorAnimation { duration: AppTheme.durationFast }
                    }
                }

                Canvas {
                    id: pausePlayIcon
                    objectName: "pausePlayIcon"
                    width: AppTheme.px(18)
                    height: AppTheme.px(18)
                    anchors.centerIn: parent
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const s = width / 24
                        if (appController.overlayEnabled) {
                            ctx.strokeStyle = AppTheme.text
                            ctx.lineWidth = 2.4 * s
                            ctx.lineCap = "round"
                            ctx.beginPath()
                            ctx.moveTo(9 * s, 4 * s)
                            ctx.lineTo(9 * s, 18 * s)
                            ctx.moveTo(15 * s, 4 * s)
                            ctx.lineTo(15 * s, 18 * s)
                            ctx.stroke()
                        } else {
                            ctx.fillStyle = AppTheme.accent
                            ctx.beginPath()
                            ctx.moveTo(7 * s, 4 * s)
                            ctx.lineTo(19 * s, 12 * s)
                            ctx.lineTo(7 * s, 20 * s)
                            ctx.closePath()
                            ctx.fill()
                        }
                    }

                    Connections {
                        target: appController
                        function onOverlayEnabledChanged() { pausePlayIcon.requestPaint() }
                    }
                }

                // Traces the button's outline clockwise from the left end of the top edge as the hold runs. The
                // visible length is walked segment by segment: Qt's dash patterns count in line widths.
                Canvas {
                    id: progressRing
                    objectName: "progressRing"
                    anchors.fill: parent
                    visible: pauseMA.pressed && pauseBtn.longPressProgress > 0
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const m = 1.5
                        const r = AppTheme.cornerSmall
                        const x = m
                        const y = m
                        const w = width - 2 * m
                        const h = height - 2 * m
                        const quarter = Math.PI * r / 2
                        // Straight edges as [from, to]; corner arcs as [centre, start angle].
                        const segments = [
                            { length: w - 2 * r, from: [x + r, y], to: [x + w - r, y] },
                            { length: quarter, centre: [x + w - r, y + r], angle: -Math.PI / 2 },
                            { length: h - 2 * r, from: [x + w, y + r], to: [x + w, y + h - r] },
                            { length: quarter, centre: [x + w - r, y + h - r], angle: 0 },
                            { length: w - 2 * r, from: [x + w - r, y + h], to: [x + r, y + h] },
                            { length: quarter, centre: [x + r, y + h - r], angle: Math.PI / 2 },
                            { length: h - 2 * r, from: [x, y + h - r], to: [x, y + r] },
                            { length: quarter, centre: [x + r, y + r], angle: Math.PI }
                        ]
                        const perimeter = segments.reduce((sum, seg) => sum + seg.length, 0)
                        let left = perimeter * Math.min(1, pauseBtn.longPressProgress)
                        ctx.strokeStyle = AppTheme.accent
                        ctx.lineWidth = 2
                        ctx.lineCap = "round"
                        ctx.beginPath()
                        ctx.moveTo(x + r, y)
                        for (const seg of segments) {
                            if (left <= 0)
                                break
                            const part = Math.min(1, seg.length > 0 ? left / seg.length : 1)
                            if (seg.from) {
                                ctx.lineTo(seg.from[0] + (seg.to[0] - seg.from[0]) * part,
                                           seg.from[1] + (seg.to[1] - seg.from[1]) * part)
                            } else {
                                ctx.arc(seg.centre[0], seg.centre[1], r, seg.angle,
                                        seg.angle + part * Math.PI / 2, false)
                            }
                            left -= seg.length
                        }
                        ctx.stroke()
                    }
                }

                MouseArea {
                    id: pauseMA
                    objectName: "pauseMA"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor

                    onPressed: mouse => {
                        pauseBtn.secondaryPress = mouse.button === Qt.RightButton
                        if (pauseBtn.secondaryPress) {
                            pauseMenu.visible = true
                            return
                        }
                        pauseBtn.pressX = mouse.x
                        pauseBtn.pressY = mouse.y
                        pauseBtn.pointerMoved = false
                        pauseBtn.longPressProgress = 0
                        longPressAnim.restart()
                    }
                    onPositionChanged: mouse => {
                        if (!pressed || pauseBtn.secondaryPress || pauseBtn.pointerMoved)
                            return
                        if (Math.abs(mouse.x - pauseBtn.pressX) + Math.abs(mouse.y - pauseBtn.pressY)
                                >= pauseBtn.moveCancelThreshold) {
                            pauseBtn.pointerMoved = true
                            longPressAnim.stop()
                            pauseBtn.longPressProgress = 0
                        }
                    }
                    onReleased: {
                        if (pauseBtn.secondaryPress) {
                            pauseBtn.resetPress()
                            return
                        }
                        if (longPressAnim.running) {
                            longPressAnim.stop()
                            if (!pauseBtn.pointerMoved)
                                appController.toggleOverlay()
                        }
                        pauseBtn.longPressProgress = 0
                        pauseBtn.pointerMoved = false
                    }
                    onCanceled: {
                        longPressAnim.stop()
                        pauseBtn.resetPress()
                    }
                }

                ToolTip.visible: pauseMA.containsMouse && !pauseMA.pressed
                ToolTip.delay: 500
                ToolTip.text: appController.overlayEnabled
                              ? qsTr("Pause  %1 · hold for menu").arg(root.shortcutLabel("toggleOverlay"))
                              : qsTr("Resume  %1").arg(root.shortcutLabel("toggleOverlay"))
            }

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

            // Size scrubber: brush size for the drawing tools, radius while the spotlight is the tool.
            Row {
                id: sizeScrubber
                objectName: "sizeScrubber"
                spacing: AppTheme.px(8)
                leftPadding: AppTheme.px(8)
                rightPadding: AppTheme.px(8)
                Layout.alignment: Qt.AlignVCenter

                Item {
                    id: sizePreview
                    objectName: "sizePreview"
                    // Clamped before scaling: sizes 1 and 2 share the smallest dot, 18 and up the largest.
                    property int sz: sizeSlider.isSpotlight
                                     ? AppTheme.px(14)
                                     : AppTheme.px(Math.min(20, Math.max(4, settingsManager.brushSize + 2)))
                    width: sz
                    height: AppTheme.toolbarButtonHeight
                    anchors.verticalCenter: parent.verticalCenter

                    Rectangle {
                        objectName: "previewDot"
                        anchors.centerIn: parent
                        width: sizePreview.sz
                        height: sizePreview.sz
                        radius: sizePreview.sz / 2
                        border.width: 1
                        color: sizeSlider.isSpotlight ? "#66FFFFFF" : appController.currentPenColor
                        border.color: sizeSlider.isSpotlight ? AppTheme.text : "transparent"
                    }
                }

                Item {
                    id: sizeSlider
                    objectName: "sizeSlider"

                    readonly property bool isSpotlight: appController.currentTool === "spotlight"
                    readonly property int minSize: isSpotlight ? 60 : 1
                    readonly property int maxSize: isSpotlight ? 400 : 32
                    readonly property real curVal: isSpotlight ? settingsManager.spotlightRadius
                                                               : settingsManager.brushSize
                    readonly property real frac: (curVal - minSize) / (maxSize - minSize)

                    width: AppTheme.px(70)
                    height: AppTheme.toolbarButtonHeight
                    anchors.verticalCenter: parent.verticalCenter

                    Rectangle {
                        id: track
                        objectName: "track"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: AppTheme.px(4)
                        radius: height / 2
                        color: AppTheme.surface3

                        Rectangle {
                            objectName: "fill"
                            width: sizeSlider.frac * track.width
                            height: track.height
                            radius: 2
                            color: AppTheme.accent
                        }
                        Rectangle {
                            objectName: "glow"
                            width: AppTheme.px(20)
                            height: width
                            radius: width / 2
                            color: AppTheme.accent
                            anchors.verticalCenter: parent.verticalCenter
                            x: sizeSlider.frac * (track.width - AppTheme.px(14)) - AppTheme.px(3)
                            opacity: sliderMA.containsMouse || sliderMA.pressed ? 0.22 : 0
                            Behavior on opacity {
                                NumberAnimation { duration: 100 }
                            }
                        }
                        Rectangle {
                            id: thumb
                            objectName: "thumb"
                            width: AppTheme.px(14)
                            height: width
                            radius: width / 2
                            color: "white"
                            border.color: "#30000000"
                            border.width: 1
                            anchors.verticalCenter: parent.verticalCenter
                            x: sizeSlider.frac * (track.width - width)
                        }
                    }

                    MouseArea {
                        id: sliderMA
                        objectName: "sliderMA"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        acceptedButtons: Qt.LeftButton

                        // The pointer maps over the whole area while the thumb travels the track less its width.
                        function updateSize(mouseX) {
                            const f = Math.max(0, Math.min(1, mouseX / width))
                            const val = Math.floor(sizeSlider.minSize + f * (sizeSlider.maxSize - sizeSlider.minSize)
                                                   + 0.5)
                            if (sizeSlider.isSpotlight)
                                settingsManager.setSpotlightRadius(val)
                            else
                                settingsManager.setBrushSize(val)
                        }

                        onPressed: mouse => updateSize(mouse.x)
                        onPositionChanged: mouse => {
                            if (pressed)
                                updateSize(mouse.x)
                        }
                    }
                }

                Text {
                    objectName: "sizeReadout"
                    anchors.verticalCenter: parent.verticalCenter
                    width: AppTheme.px(38)
                    horizontalAlignment: Text.AlignRight
                    text: sizeSlider.curVal + "px"
                    color: AppTheme.textDim
                    font.pixelSize: AppTheme.fontSizeCaption
                    font.family: AppTheme.monoFamily
                    font.weight: Font.Medium
                }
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

    CaptureMenu { id: captureMenu; objectName: "captureMenu"; anchors.fill: parent; z: 200; toolbar: root; button: captureBtn }
    RecordMenu { id: recordMenu; objectName: "recordMenu"; anchors.fill: parent; z: 200; toolbar: root; button: recordSlot }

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

        // The gesture reads the cursor from the controller, never the event: the toolbar itself moves under
        // the pointer while it runs.
        MouseArea {
            id: dragHandleMA
            objectName: "dragHandleMA"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.ArrowCursor
            preventStealing: true

            onPressed: {
                const p = appController.cursorPos()
                const origin = dragHandle.windowOrigin()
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

    CtxMenu {
        id: swatchCtxMenu
        objectName: "swatchCtxMenu"
        // Sized by the settled height rather than the animated one, so the panel opens below the swatch at once.
        anchors.fill: undefined
        x: 0
        y: 0
        width: root.width
        height: root.settledHeight

        Item {
            id: paletteBlock
            objectName: "paletteBlock"

            readonly property var extraColors: ["#FF5252", "#FF8A80", "#FFD740", "#FFFF8D", "#69F0AE", "#B9F6CA",
                                                "#40C4FF", "#80D8FF", "#EA80FC", "#E040FB", "#FF6D00", "#FF9E80"]

            x: (parent.width - width) / 2
            width: parent.width - 12
            height: AppTheme.px(66)

            Grid {
                anchors.centerIn: parent
                columns: 6
                rows: 2
                spacing: AppTheme.px(6)

                Repeater {
                    model: paletteBlock.extraColors
                    delegate: Rectangle {
                        id: extraColor
                        required property string modelData
                        objectName: "extra_" + modelData
                        width: AppTheme.px(20)
                        height: width
                        radius: width / 2
                        color: modelData
                        border.width: 1
                        border.color: root.normalizedColor(modelData) === root.normalizedColor(appController.currentPenColor)
                                      ? AppTheme.accent : "#18FFFFFF"
                        scale: extMA.containsMouse ? 1.15 : 1.0
                        Behavior on scale {
                            NumberAnimation { duration: 80 }
                        }

                        MouseArea {
                            id: extMA
                            objectName: "extMA"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            acceptedButtons: Qt.LeftButton
                            onClicked: {
                                appController.setCurrentPenColor(extraColor.modelData)
                                swatchCtxMenu.close()
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "paletteDivider"
            x: (parent.width - width) / 2
            width: parent.width - 12
            height: 1
            color: "#14FFFFFF"
        }

        CtxItem {
            objectName: "customColour"
            label: qsTr("Custom colour...")
            // The dialog is modal: the menu stays open behind it and closes once it is gone.
            onTriggered: {
                appController.openColorDialog()
                swatchCtxMenu.close()
            }
        }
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

    Rectangle {
        id: pauseMenu
        objectName: "pauseMenu"

        component MenuItem: Item {
            id: menuRow

            property Item menu: null
            property string label: ""
            property string shortcut: ""
            property string iconSource: ""
            property bool danger: false

            signal triggered()

            width: parent ? parent.width : 0
            height: AppTheme.menuItemHeight

            Rectangle {
                anchors.fill: parent
                radius: AppTheme.px(7)
                color: miMA.containsMouse ? "#10FFFFFF" : "transparent"
                Behavior on color {
                    ColorAnimation { duration: 60 }
                }
            }

            ToolButton {
                objectName: "icon"
                visible: menuRow.iconSource !== ""
                enabled: false
                background: null
                padding: 0
                implicitWidth: AppTheme.px(18)
                implicitHeight: AppTheme.px(18)
                x: AppTheme.px(10)
                anchors.verticalCenter: parent.verticalCenter
                icon.source: menuRow.iconSource
                icon.width: AppTheme.px(16)
                icon.height: AppTheme.px(16)
                icon.color: menuRow.danger ? "#F05D5D" : miMA.containsMouse ? AppTheme.text : AppTheme.textDim
            }

            Text {
                objectName: "label"
                x: menuRow.iconSource !== "" ? AppTheme.px(36) : AppTheme.px(10)
                anchors.verticalCenter: parent.verticalCenter
                text: menuRow.label
                color: menuRow.danger ? "#F05D5D" : AppTheme.text
                font.pixelSize: AppTheme.fontSizeBody
                font.family: AppTheme.fontFamily
            }

            Text {
                objectName: "shortcut"
                anchors.right: parent.right
                anchors.rightMargin: AppTheme.px(10)
                anchors.verticalCenter: parent.verticalCenter
                text: menuRow.shortcut
                color: menuRow.danger ? "#80F05D5D" : AppTheme.textMute
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.monoFamily
            }

            MouseArea {
                id: miMA
                objectName: "miMA"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                // The menu is gone before the row's action runs.
                onClicked: {
                    if (menuRow.menu)
                        menuRow.menu.visible = false
                    menuRow.triggered()
                }
            }
        }

        visible: false
        anchors.top: bg.bottom
        anchors.topMargin: AppTheme.px(8)
        anchors.left: bg.left
        width: AppTheme.px(230)
        height: menuCol.height + AppTheme.px(12)
        radius: AppTheme.px(12)
        color: "#F012151A"
        border.width: 1
        border.color: AppTheme.borderHi
        transformOrigin: Item.Top
        opacity: visible ? 1.0 : 0.0
        scale: visible ? 1.0 : 0.96

        Behavior on opacity {
            NumberAnimation { duration: AppTheme.durationNormal }
        }
        Behavior on scale {
            NumberAnimation { duration: AppTheme.durationNormal; easing.type: Easing.OutBack }
        }

        // Presses inside the panel that no row takes keep the menu open.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: menuCol
            objectName: "menuCol"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: AppTheme.px(6)
            spacing: 0

            MenuItem {
                objectName: "pauseRow"
                menu: pauseMenu
                iconSource: appController.overlayEnabled ? "qrc:/qt/qml/QuorvelApp/src/assets/icons/pause.svg"
                                                         : "qrc:/qt/qml/QuorvelApp/src/assets/icons/play.svg"
                label: appController.overlayEnabled ? qsTr("Pause overlay") : qsTr("Resume overlay")
                shortcut: root.shortcutLabel("toggleOverlay")
                onTriggered: appController.toggleOverlay()
            }
            MenuItem {
                objectName: "settingsRow"
                menu: pauseMenu
                iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/settings.svg"
                label: AppTheme.isLinux ? qsTr("Preferences…") : qsTr("Settings…")
                shortcut: root.shortcutLabel("openSettings")
                onTriggered: appController.showSettings()
            }
            // There is no separate about view: the settings panel carries it.
            MenuItem {
                objectName: "aboutRow"
                menu: pauseMenu
                iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/info.svg"
                label: qsTr("About Quorvel")
                onTriggered: appController.showSettings()
            }
            Rectangle {
                x: (menuCol.width - width) / 2
                width: menuCol.width - 8
                height: 1
                color: AppTheme.border
            }
            MenuItem {
                objectName: "quitRow"
                menu: pauseMenu
                iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/power.svg"
                danger: true
                label: qsTr("Quit Quorvel")
                shortcut: root.shortcutLabel("quit")
                onTriggered: root.quitRequested()
            }
        }
    }

    RecordingSavedToast { id: recSavedToast; objectName: "recSavedToast"; z: 300; toolbar: root; pill: bg }

    Connections {
        target: appController
        // Whatever changed the tool (toolbar, hotkey, settings), the pause menu has done its job.
        function onCurrentToolChanged() { pauseMenu.visible = false }
    }

    Connections {
        target: appController
        function onRecordingSaved(path) {
            if (appController.recordingAvailable && typeof recSavedToast.show === "function")
                recSavedToast.show(path)
        }
    }
}
