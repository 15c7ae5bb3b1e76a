import QtQuick
import QtQuick.Controls
import QuorvelApp

// The preferences panel of Linux desktops: header bar, five tabs kept alive side by side, and the hotkey capture
// card over all of it. The panel keeps no settings of its own; every control shows a property of the services and
// writes through their setters, so a change made anywhere shows here at once.
Rectangle {
    id: root
    objectName: "root"

    width: AppTheme.linuxSettingsWidth
    height: AppTheme.px(680)
    radius: AppTheme.px(12)
    color: AppTheme.linuxBg
    clip: true

    property int currentTab: 0
    // The area the title bar may drag the panel within; its host sets it when the panel is not its direct child.
    property Item dragArea: parent

    // Hotkey capture state: an empty action means the capture card is closed.
    property string hotkeyCaptureAction: ""
    property string hotkeyCaptureLabel: ""
    property string hotkeyCaptureValue: ""

    // The services that are not always published (previews and tests of other documents may lack them).
    readonly property QtObject hotkeys: typeof hotkeyManager !== "undefined" ? hotkeyManager : null
    readonly property QtObject displays: typeof displayManager !== "undefined" ? displayManager : null
    readonly property QtObject controller: typeof appController !== "undefined" ? appController : null

    // Global hotkeys stay off while a combination is being captured, or pressing a bound one would run its action
    // instead of reaching the card. Only while the panel is shown: a panel hidden with the card open must not leave
    // every hotkey dead until it is shown again.
    readonly property bool capturingHotkey: hotkeyCaptureAction !== "" && visible
    property bool hotkeysHeldByCapture: false
    onCapturingHotkeyChanged: {
        if (hotkeys && hotkeysHeldByCapture !== capturingHotkey)
            hotkeys.setHotkeysSuspended(capturingHotkey)
        hotkeysHeldByCapture = capturingHotkey
        if (capturingHotkey)
            Qt.callLater(takeCaptureFocus)
        else if (visible && controller)
            // The card closed with the panel still shown: the rest of the panel works with the mouse alone, so
            // the keys go back to the presenter's application now rather than when the panel closes.
            controller.returnKeyboard()
    }
    Component.onDestruction: {
        if (hotkeysHeldByCapture && hotkeys)
            hotkeys.setHotkeysSuspended(false)
    }

    readonly property var tabLabels: [qsTr("General"), qsTr("Drawing"), qsTr("Capture"), qsTr("Hotkeys"),
        qsTr("System")]

    function hotkeyParts(actionId) {
        const sequence = settingsManager.hotkeyForAction(actionId)
        if (sequence === "")
            return []
        return sequence.split("+").map(displayKeyPart)
    }

    function displayKeyPart(part) {
        return part === "Win" ? "Super" : part
    }

    function displayShortcut(sequence) {
        if (sequence === "")
            return ""
        return sequence.split("+").map(displayKeyPart).join("+")
    }

    function hasHotkeyConflict(actionId) {
        if (!hotkeys)
            return false
        const revision = hotkeys.hotkeyConflictRevision
        return revision !== undefined && hotkeys.hotkeyHasConflict(actionId)
    }

    function tabIndexForPageId(pageId) {
        switch (pageId) {
        case "general":
        case "spotlight":
            return 0
        case "drawing":
        case "effects":
        case "keys":
            return 1
        case "capture":
            return 2
        case "hotkeys":
            return 3
        case "displays":
        case "portal":
            return 4
        default:
            return -1
        }
    }

    function startHotkeyCapture(actionId, label) {
        hotkeyCaptureAction = actionId
        hotkeyCaptureLabel = label
        hotkeyCaptureValue = settingsManager.hotkeyForAction(actionId)
        Qt.callLater(takeCaptureFocus)
    }

    function closeHotkeyCapture() {
        hotkeyCaptureAction = ""
    }

    function saveHotkeyCapture() {
        if (hotkeyCaptureValue !== "")
            settingsManager.setHotkeyForAction(hotkeyCaptureAction, hotkeyCaptureValue)
        closeHotkeyCapture()
    }

    // The card needs the keyboard of the heads-up window itself, which otherwise never takes it from the
    // presenter's application; the controller notes who had it, so closing the card can hand it back.
    function takeCaptureFocus() {
        if (!capturingHotkey)
            return
        hotkeyCaptureFocus.forceActiveFocus()
        const window = root.Window.window
        if (window && !window.active) {
            if (controller)
                controller.takeKeyboard(window)
            else
                window.requestActivate()
        }
    }

    function keyNameFromEvent(event) {
        const key = event.key
        if (key >= Qt.Key_A && key <= Qt.Key_Z)
            return String.fromCharCode(key)
        if (key >= Qt.Key_0 && key <= Qt.Key_9)
            return String.fromCharCode(key)
        if (key >= Qt.Key_F1 && key <= Qt.Key_F24)
            return "F" + (key - Qt.Key_F1 + 1)
        if (key === Qt.Key_Escape)
            return "Esc"
        return ""
    }

    function sequenceFromEvent(event) {
        const name = keyNameFromEvent(event)
        if (name === "")
            return ""
        const parts = []
        if (event.modifiers & Qt.ControlModifier)
            parts.push("Ctrl")
        if (event.modifiers & Qt.AltModifier)
            parts.push("Alt")
        if (event.modifiers & Qt.ShiftModifier)
            parts.push("Shift")
        if (event.modifiers & Qt.MetaModifier)
            parts.push("Super")
        parts.push(name)
        return parts.join("+")
    }

    function handleCaptureKey(event) {
        event.accepted = true
        if (event.key === Qt.Key_Escape && hotkeyCaptureValue === "Esc") {
            closeHotkeyCapture()
            return
        }
        const sequence = sequenceFromEvent(event)
        if (sequence !== "")
            hotkeyCaptureValue = sequence
    }

    Connections {
        target: typeof appController !== "undefined" ? appController : null
        function onSettingsPageRequested(pageId) {
            const index = root.tabIndexForPageId(pageId)
            if (index >= 0)
                root.currentTab = index
        }
    }

    // ── Inline components ──────────────────────────────────────────────────────────────────────────────────

    // A titled card stacking rows, with an optional note below it.
    component AdwGroup: Column {
        id: group
        property string title: ""
        property string footer: ""
        default property alias rows: cardColumn.data

        width: parent ? parent.width : 0
        spacing: AppTheme.px(6)

        Text {
            text: group.title
            color: AppTheme.linuxText
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.fontSizeBody
            font.weight: Font.DemiBold
            leftPadding: AppTheme.px(2)
        }

        Rectangle {
            objectName: "groupCard"
            width: group.width
            height: cardColumn.height
            radius: AppTheme.px(12)
            color: AppTheme.linuxSurface
            border.width: 1
            border.color: AppTheme.linuxBorderSubtle
            clip: true

            Column {
                id: cardColumn
                width: parent.width
            }
        }

        Text {
            objectName: "groupFooter"
            visible: group.footer !== ""
            width: group.width
            text: group.footer
            color: AppTheme.linuxTextDim
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.fontSizeCaption
            wrapMode: Text.WordWrap
            leftPadding: AppTheme.px(2)
        }
    }

    // One row of a group: label, optional subtitle, and a slot holding one control.
    component AdwRow: Item {
        id: row
        property string label: ""
        property string subtitle: ""
        property bool first: false
        default property alias control: slot.data

        width: parent ? parent.width : 0
        height: subtitle !== "" ? AppTheme.px(64) : AppTheme.px(48)

        Rectangle {
            objectName: "rowSeparator"
            visible: !row.first
            width: parent.width
            height: 1
            color: AppTheme.linuxBorderSubtle
        }

        Column {
            id: labelArea
            x: AppTheme.px(16)
            width: AppTheme.px(230)
            anchors.verticalCenter: parent.verticalCenter
            spacing: AppTheme.px(2)

            Text {
                objectName: "rowLabel"
                width: parent.width
                text: row.label
                color: AppTheme.linuxText
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeBody
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                objectName: "rowSubtitle"
                visible: row.subtitle !== ""
                width: parent.width
                text: row.subtitle
                color: AppTheme.linuxTextDim
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeCaption
                wrapMode: Text.WordWrap
            }
        }

        Item {
            id: slot
            objectName: "controlSlot"
            x: labelArea.x + labelArea.width + AppTheme.px(10)
            width: row.width - AppTheme.px(16) - AppTheme.px(230) - AppTheme.px(10) - AppTheme.px(16)
            height: AppTheme.px(32)
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // The controlled switch: it shows `checked` as bound and only asks for the other state.
    component AdwSwitch: Rectangle {
        id: sw
        property bool checked: false
        signal toggled(bool value)

        anchors.right: parent ? parent.right : undefined
        width: AppTheme.px(44)
        height: AppTheme.px(26)
        radius: AppTheme.px(13)
        // The panel's neutral shades (this track, grooves, chip fills, borders, hover fills) are black at a small
        // alpha on the light palette and white at the same alpha on the dark one, like the palette's own borders.
        color: checked ? AppTheme.accent : AppTheme.linuxIsDark ? "#25FFFFFF" : "#25000000"
        Behavior on color {
            ColorAnimation { duration: AppTheme.durationFast }
        }

        Rectangle {
            objectName: "switchKnob"
            width: AppTheme.px(20)
            height: width
            radius: AppTheme.px(10)
            color: "white"
            border.width: 1
            border.color: "#18000000"
            anchors.verticalCenter: parent.verticalCenter
            x: sw.checked ? sw.width - width - AppTheme.px(3) : AppTheme.px(3)
            Behavior on x {
                NumberAnimation { duration: AppTheme.durationFast; easing.type: Easing.OutQuad }
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onClicked: sw.toggled(!sw.checked)
        }
    }

    // A horizontal slider with a numeric readout; it reports where the pointer asks and never writes `value`.
    component AdwSlider: Item {
        id: slider
        property real value: 0
        property real from: 0
        property real to: 1
        property int decimals: 0
        property string suffix: ""
        readonly property real frac: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
        readonly property string displayVal: (decimals > 0 ? Number(value).toFixed(decimals)
                                                           : String(Math.round(value))) + suffix
        signal moved(real val)

        width: parent ? parent.width : AppTheme.px(200)
        height: AppTheme.px(32)

        function report(x) {
            const f = Math.max(0, Math.min(1, trackArea.width > 0 ? x / trackArea.width : 0))
            moved(from + f * (to - from))
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: AppTheme.px(10)

            Item {
                id: trackArea
                objectName: "sliderTrack"
                width: slider.width - readout.implicitWidth - AppTheme.px(10)
                height: AppTheme.px(32)

                Rectangle {
                    id: groove
                    objectName: "sliderGroove"
                    width: parent.width
                    height: AppTheme.px(4)
                    radius: height / 2
                    anchors.verticalCenter: parent.verticalCenter
                    color: AppTheme.linuxIsDark ? "#1AFFFFFF" : "#1A000000"

                    Rectangle {
                        objectName: "sliderFill"
                        width: slider.frac * trackArea.width
                        height: parent.height
                        radius: AppTheme.px(2)
                        color: AppTheme.accent
                    }
                }

                Rectangle {
                    objectName: "sliderKnob"
                    width: AppTheme.px(16)
                    height: width
                    radius: width / 2
                    color: AppTheme.accent
                    border.width: 2
                    border.color: "white"
                    anchors.verticalCenter: groove.verticalCenter
                    x: slider.frac * (trackArea.width - width)
                    scale: trackMouse.pressed ? 1.2 : 1.0
                    Behavior on scale {
                        NumberAnimation { duration: AppTheme.durationFast }
                    }
                }

                MouseArea {
                    id: trackMouse
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    cursorShape: Qt.PointingHandCursor
                    preventStealing: true
                    onPressed: mouse => slider.report(mouse.x)
                    onPositionChanged: mouse => {
                        if (pressed)
                            slider.report(mouse.x)
                    }
                }
            }

            Text {
                id: readout
                objectName: "sliderReadout"
                anchors.verticalCenter: parent.verticalCenter
                text: slider.displayVal
                color: AppTheme.linuxTextDim
                font.family: AppTheme.monoFamily
                font.pixelSize: AppTheme.fontSizeCaption
            }
        }
    }

    // A small status pill.
    component AdwBadge: Rectangle {
        id: badge
        property string text: ""
        property string status: "ok"
        readonly property color _bg: status === "ok" ? (AppTheme.linuxIsDark ? "#1A3D27" : "#D4EDDA")
                                   : status === "warn" ? (AppTheme.linuxIsDark ? "#3A2C00" : "#FFF3CD")
                                   : (AppTheme.linuxIsDark ? "#3A1A1A" : "#F8D7DA")
        readonly property color _fg: status === "ok" ? (AppTheme.linuxIsDark ? "#4ADE80" : "#155724")
                                   : status === "warn" ? (AppTheme.linuxIsDark ? "#FBD44A" : "#856404")
                                   : (AppTheme.linuxIsDark ? "#F87171" : "#721C24")

        anchors.right: parent ? parent.right : undefined
        width: badgeText.implicitWidth + AppTheme.px(12)
        height: AppTheme.px(22)
        radius: AppTheme.px(11)
        color: _bg

        Text {
            id: badgeText
            anchors.centerIn: parent
            text: badge.text
            color: badge._fg
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.fontSizeCaption
            font.weight: Font.Medium
        }
    }

    // A choice chip of the tabs' chip rows: filled in the accent colour while active, plain text otherwise.
    component AdwChip: Rectangle {
        id: chip
        property string text: ""
        property bool active: false
        signal clicked()

        width: chipText.implicitWidth + AppTheme.px(14)
        height: AppTheme.px(26)
        radius: AppTheme.px(6)
        color: active ? AppTheme.accent : AppTheme.linuxIsDark ? "#0DFFFFFF" : "#0D000000"
        border.width: 1
        border.color: active ? AppTheme.accent : AppTheme.linuxIsDark ? "#1AFFFFFF" : "#1A000000"

        Text {
            id: chipText
            anchors.centerIn: parent
            text: chip.text
            color: chip.active ? "white" : AppTheme.linuxText
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.fontSizeCaption
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onClicked: chip.clicked()
        }
    }

    // A row of chips at the right edge of a row's control slot.
    component AdwChipRow: Row {
        anchors.right: parent ? parent.right : undefined
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: AppTheme.px(4)
    }

    // One key cap of a hotkey binding.
    component LhkChip: Rectangle {
        id: cap
        property string label: ""

        width: capText.implicitWidth + AppTheme.px(12)
        height: AppTheme.px(22)
        radius: AppTheme.px(4)
        color: AppTheme.linuxIsDark ? "#484848" : "white"
        border.width: 1
        border.color: AppTheme.linuxIsDark ? "#2AFFFFFF" : "#2A000000"

        Text {
            id: capText
            anchors.centerIn: parent
            text: cap.label
            color: AppTheme.linuxText
            font.family: AppTheme.monoFamily
            font.pixelSize: AppTheme.fontSizeCaption
        }
    }

    // One hotkey action: label, conflict mark, key caps and the button that opens the capture card.
    component LhkRow: Item {
        id: hkRow
        property string action: ""
        property string actionId: ""
        property bool first: false
        readonly property int hotkeysRevision: settingsManager.hotkeysRevision
        readonly property int conflictRevision: root.hotkeys ? root.hotkeys.hotkeyConflictRevision : 0
        readonly property var keys: hotkeysRevision >= 0 ? root.hotkeyParts(actionId) : []
        readonly property string status: conflictRevision >= 0 && root.hasHotkeyConflict(actionId) ? "conflict" : ""

        width: parent ? parent.width : 0
        implicitHeight: AppTheme.px(44)
        height: implicitHeight

        Rectangle {
            visible: !hkRow.first
            width: parent.width
            height: 1
            color: AppTheme.linuxBorderSubtle
        }

        Text {
            objectName: "hotkeyLabel"
            anchors.left: parent.left
            anchors.leftMargin: AppTheme.px(16)
            anchors.right: capRow.left
            anchors.rightMargin: AppTheme.px(8)
            anchors.verticalCenter: parent.verticalCenter
            text: hkRow.action
            color: AppTheme.linuxText
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.fontSizeBody
            elide: Text.ElideRight
        }

        Rectangle {
            objectName: "conflictPill"
            visible: hkRow.status !== ""
            anchors.right: capRow.left
            anchors.rightMargin: AppTheme.px(8)
            anchors.verticalCenter: parent.verticalCenter
            width: pillText.implicitWidth + AppTheme.px(10)
            height: AppTheme.px(20)
            radius: AppTheme.px(4)
            color: "#FFD7D7"

            Text {
                id: pillText
                anchors.centerIn: parent
                text: qsTr("conflict")
                color: "#B91C1C"
                font.family: AppTheme.monoFamily
                font.pixelSize: AppTheme.fontSizeCaption
            }
        }

        Row {
            id: capRow
            objectName: "keyCaps"
            anchors.right: editButton.left
            anchors.rightMargin: AppTheme.px(8)
            anchors.verticalCenter: parent.verticalCenter
            spacing: AppTheme.px(3)

            Repeater {
                model: hkRow.keys
                LhkChip {
                    label: modelData
                }
            }
        }

        Rectangle {
            id: editButton
            objectName: "editButton"
            anchors.right: parent.right
            anchors.rightMargin: AppTheme.px(16)
            anchors.verticalCenter: parent.verticalCenter
            width: editText.implicitWidth + AppTheme.px(20)
            height: AppTheme.px(28)
            radius: AppTheme.px(6)
            color: !editMouse.containsMouse ? "transparent" : AppTheme.linuxIsDark ? "#0FFFFFFF" : "#0F000000"
            Behavior on color {
                ColorAnimation { duration: AppTheme.durationFast }
            }
            border.width: 1
            border.color: AppTheme.linuxIsDark ? "#1AFFFFFF" : "#1A000000"

            Text {
                id: editText
                anchors.centerIn: parent
                text: qsTr("Edit")
                color: AppTheme.linuxText
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeCaption
            }

            MouseArea {
                id: editMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.startHotkeyCapture(hkRow.actionId, hkRow.action)
            }
        }
    }

    // A scrolling tab page; all five exist at all times and only their visibility changes.
    component TabPage: Flickable {
        id: page
        property int tabIndex: 0
        default property alias content: pageColumn.data
        property alias columnName: pageColumn.objectName

        anchors.fill: parent
        visible: root.currentTab === tabIndex
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: pageColumn.implicitHeight + AppTheme.px(24)
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: pageColumn
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: AppTheme.px(20)
            anchors.leftMargin: AppTheme.px(20)
            anchors.rightMargin: AppTheme.px(20)
            topPadding: AppTheme.px(16)
            spacing: AppTheme.px(20)
        }
    }

    // ── Frame ──────────────────────────────────────────────────────────────────────────────────────────────

    // Takes the presses, clicks and wheel turns on empty spots, so they never reach the backdrop behind the panel,
    // which would close it.
    MouseArea {
        objectName: "eventSwallower"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => { wheel.accepted = true }
    }

    Column {
        anchors.fill: parent
        spacing: 0

        Item {
            id: headerBar
            objectName: "headerBar"
            width: parent.width
            height: AppTheme.px(46)

            Rectangle {
                anchors.fill: parent
                radius: AppTheme.px(12)
                color: AppTheme.linuxHeaderBg
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: AppTheme.px(13)
                color: AppTheme.linuxHeaderBg
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppTheme.linuxHeaderBorder
            }

            Row {
                x: AppTheme.px(14)
                anchors.verticalCenter: parent.verticalCenter
                spacing: AppTheme.px(8)

                Repeater {
                    model: [
                        { fill: "#FF7565", hover: "#FF5A47", closes: true },
                        { fill: "#BEBEBE", hover: "#A0A0A0", closes: false },
                        { fill: "#BEBEBE", hover: "#A0A0A0", closes: false }
                    ]
                    Rectangle {
                        objectName: "windowDot" + index
                        width: AppTheme.px(12)
                        height: width
                        radius: AppTheme.px(6)
                        color: dotMouse.containsMouse ? modelData.hover : modelData.fill
                        Behavior on color {
                            ColorAnimation { duration: 60 }
                        }

                        MouseArea {
                            id: dotMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                if (modelData.closes)
                                    appController.hideSettings()
                            }
                        }
                    }
                }
            }

            Text {
                anchors.centerIn: parent
                text: qsTr("Quorvel Preferences")
                color: AppTheme.linuxText
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.px(14)
                font.weight: Font.DemiBold
            }

            MouseArea {
                objectName: "dragStrip"
                x: AppTheme.px(60)
                width: parent.width - AppTheme.px(60) - AppTheme.px(20)
                height: parent.height
                cursorShape: Qt.SizeAllCursor
                drag.target: root
                drag.axis: Drag.XAndYAxis
                drag.minimumX: 0
                drag.minimumY: 0
                drag.maximumX: root.dragArea ? root.dragArea.width - root.width : 0
                drag.maximumY: root.dragArea ? root.dragArea.height - root.height : 0
            }
        }

        Item {
            id: tabBar
            width: parent.width
            height: AppTheme.px(42)

            Rectangle {
                id: tabBarBg
                objectName: "tabBarBg"
                anchors.centerIn: parent
                width: parent.width - AppTheme.px(24)
                height: AppTheme.px(30)
                radius: AppTheme.px(8)
                // Black at a small alpha on both palettes: the track lies a shade below the indicator, whose fill is
                // the surface colour. White at that alpha on the dark palette would make the two the same grey.
                color: "#0D000000"

                readonly property real tabW: (width - AppTheme.px(4)) / 5

                Rectangle {
                    objectName: "tabIndicator"
                    x: AppTheme.px(2) + root.currentTab * tabBarBg.tabW
                    y: AppTheme.px(2)
                    width: tabBarBg.tabW
                    height: tabBarBg.height - AppTheme.px(4)
                    radius: AppTheme.px(7)
                    color: AppTheme.linuxSurface
                    Behavior on x {
                        NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                    }
                }

                Row {
                    anchors.fill: parent
                    anchors.margins: AppTheme.px(2)

                    Repeater {
                        model: root.tabLabels
                        Item {
                            objectName: "tabCell" + index
                            width: tabBarBg.tabW
                            height: parent.height

                            Text {
                                anchors.centerIn: parent
                                text: modelData
                                color: root.currentTab === index ? AppTheme.linuxText : AppTheme.linuxTextDim
                                font.family: AppTheme.fontFamily
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.weight: root.currentTab === index ? Font.Medium : Font.Normal
                                Behavior on color {
                                    ColorAnimation { duration: 120 }
                                }
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.currentTab = index
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: contentArea
            width: parent.width
            height: AppTheme.px(680) - AppTheme.px(88)

            // ── General ────────────────────────────────────────────────────────────────────────────────────
            TabPage {
                objectName: "tabGenPage"
                tabIndex: 0
                columnName: "tabGenCol"

                AdwGroup {
                    title: qsTr("General")

                    AdwRow {
                        first: true
                        label: qsTr("Launch at startup")
                        AdwSwitch {
                            objectName: "launchAtLoginSwitch"
                            checked: settingsManager.launchAtLogin
                            onToggled: value => settingsManager.setLaunchAtLogin(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Start minimised")
                        subtitle: qsTr("Begin paused, no overlay shown")
                        AdwSwitch {
                            objectName: "startMinimizedSwitch"
                            checked: settingsManager.startMinimized
                            onToggled: value => settingsManager.setStartMinimized(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Interface size")
                        subtitle: qsTr("Adjust toolbar, menus, dialogs")
                        AdwChipRow {
                            objectName: "uiScaleChips"
                            Repeater {
                                model: [
                                    { text: "90%", value: 0.90 },
                                    { text: "100%", value: 1.00 },
                                    { text: "120%", value: 1.20 },
                                    { text: "135%", value: 1.35 },
                                    { text: "150%", value: 1.50 }
                                ]
                                AdwChip {
                                    text: modelData.text
                                    active: Math.abs(settingsManager.uiScale - modelData.value) < 0.005
                                    onClicked: settingsManager.setUiScale(modelData.value)
                                }
                            }
                        }
                    }
                    AdwRow {
                        label: qsTr("Theme")
                        subtitle: qsTr("Appearance of the preferences panel")
                        AdwChipRow {
                            objectName: "themeChips"
                            Repeater {
                                model: [
                                    { text: "\u263E " + qsTr("Dark"), value: 0 },
                                    { text: "\u2600 " + qsTr("Light"), value: 1 },
                                    { text: "\u2299 " + qsTr("System"), value: 2 }
                                ]
                                AdwChip {
                                    text: modelData.text
                                    active: settingsManager.linuxTheme === modelData.value
                                    onClicked: settingsManager.setLinuxTheme(modelData.value)
                                }
                            }
                        }
                    }
                }

                AdwGroup {
                    title: qsTr("Spotlight")

                    AdwRow {
                        first: true
                        label: qsTr("Radius")
                        subtitle: qsTr("Size of the spotlight circle")
                        AdwSlider {
                            objectName: "radiusSlider"
                            from: 60
                            to: 400
                            suffix: " px"
                            value: settingsManager.spotlightRadius
                            onMoved: val => settingsManager.setSpotlightRadius(Math.round(val))
                        }
                    }
                    AdwRow {
                        label: qsTr("Darkness")
                        subtitle: qsTr("Opacity of the surrounding mask")
                        AdwSlider {
                            objectName: "darknessSlider"
                            from: 20
                            to: 90
                            suffix: " %"
                            value: Math.round(settingsManager.darknessOpacity * 100)
                            onMoved: val => settingsManager.setDarknessOpacity(val / 100)
                        }
                    }
                    AdwRow {
                        label: qsTr("Edge blur")
                        subtitle: qsTr("Feathering of the spotlight edge")
                        AdwSlider {
                            objectName: "edgeBlurSlider"
                            from: 0
                            to: 80
                            suffix: " px"
                            value: settingsManager.edgeBlur
                            onMoved: val => settingsManager.setEdgeBlur(Math.round(val))
                        }
                    }
                    AdwRow {
                        label: qsTr("Smoothing")
                        subtitle: qsTr("Cursor follow delay")
                        AdwSlider {
                            objectName: "smoothingSlider"
                            from: 0
                            to: 0.5
                            decimals: 2
                            suffix: " s"
                            value: settingsManager.spotlightSmoothingSeconds
                            onMoved: val => settingsManager.setSpotlightSmoothingSeconds(Math.round(val * 100) / 100)
                        }
                    }
                    AdwRow {
                        label: qsTr("Smooth cursor tracking")
                        subtitle: qsTr("Spring-based interpolation")
                        AdwSwitch {
                            objectName: "smoothTrackingSwitch"
                            checked: settingsManager.spotlightSmoothTracking
                            onToggled: value => settingsManager.setSpotlightSmoothTracking(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Hide while typing")
                        subtitle: qsTr("Prevents flicker during navigation")
                        AdwSwitch {
                            objectName: "hideWhileTypingSwitch"
                            checked: settingsManager.hideSpotlightWhileTyping
                            onToggled: value => settingsManager.setHideSpotlightWhileTyping(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Dim secondary displays")
                        subtitle: qsTr("Spotlight only on the active display")
                        AdwSwitch {
                            objectName: "dimSecondarySwitch"
                            checked: settingsManager.spotlightActiveDisplayOnly
                            onToggled: value => settingsManager.setSpotlightActiveDisplayOnly(value)
                        }
                    }
                }
            }

            // ── Drawing ────────────────────────────────────────────────────────────────────────────────────
            TabPage {
                objectName: "tabDrawPage"
                tabIndex: 1
                columnName: "tabDrawCol"

                AdwGroup {
                    title: qsTr("Drawing")

                    AdwRow {
                        first: true
                        label: qsTr("Default tool")
                        subtitle: qsTr("Active tool on overlay open")
                        AdwChipRow {
                            objectName: "toolChips"
                            Repeater {
                                model: [
                                    { text: qsTr("Pen"), tool: "pen" },
                                    { text: qsTr("Arrow"), tool: "arrow" },
                                    { text: qsTr("Rect"), tool: "rectangle" },
                                    { text: qsTr("Ellipse"), tool: "circle" },
                                    { text: qsTr("Highlight"), tool: "highlighter" }
                                ]
                                AdwChip {
                                    text: modelData.text
                                    active: settingsManager.defaultDrawingTool === modelData.tool
                                    onClicked: {
                                        settingsManager.setDefaultDrawingTool(modelData.tool)
                                        appController.setTool(modelData.tool)
                                    }
                                }
                            }
                        }
                    }
                    AdwRow {
                        label: qsTr("Default color")
                        subtitle: qsTr("Starting pen color")
                        Row {
                            objectName: "colorSwatches"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: AppTheme.px(6)
                            Repeater {
                                model: [String(AppTheme.red), String(AppTheme.yellow), String(AppTheme.green),
                                    String(AppTheme.blue), String(AppTheme.magenta), "#ECEEF2"]
                                Rectangle {
                                    readonly property bool selected:
                                        String(settingsManager.defaultDrawingColor).toLowerCase()
                                        === modelData.toLowerCase()
                                    width: AppTheme.px(22)
                                    height: width
                                    radius: AppTheme.px(11)
                                    color: modelData
                                    border.width: 2
                                    border.color: selected ? AppTheme.accent : "transparent"

                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            settingsManager.setDefaultDrawingColor(modelData)
                                            appController.setCurrentPenColor(modelData)
                                        }
                                    }
                                }
                            }
                        }
                    }
                    AdwRow {
                        label: qsTr("Brush size")
                        subtitle: qsTr("Default stroke width (1–32 px)")
                        AdwSlider {
                            objectName: "brushSizeSlider"
                            from: 1
                            to: 32
                            suffix: " px"
                            value: settingsManager.brushSize
                            onMoved: val => settingsManager.setBrushSize(Math.round(val))
                        }
                    }
                    AdwRow {
                        label: qsTr("Stroke smoothing")
                        subtitle: qsTr("Curve interpolation level")
                        AdwChipRow {
                            objectName: "smoothingChips"
                            Repeater {
                                model: [qsTr("None"), qsTr("Low"), qsTr("Med"), qsTr("High")]
                                AdwChip {
                                    text: modelData
                                    active: settingsManager.strokeSmoothing === index
                                    onClicked: settingsManager.setStrokeSmoothing(index)
                                }
                            }
                        }
                    }
                    AdwRow {
                        label: qsTr("Show toolbar while drawing")
                        subtitle: qsTr("Auto-hide when disabled")
                        AdwSwitch {
                            objectName: "toolbarWhileDrawingSwitch"
                            checked: settingsManager.showToolbarWhileDrawing
                            onToggled: value => settingsManager.setShowToolbarWhileDrawing(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Enable undo / redo")
                        subtitle: qsTr("Keep stroke history in memory")
                        AdwSwitch {
                            objectName: "undoRedoSwitch"
                            checked: settingsManager.undoRedoEnabled
                            onToggled: value => settingsManager.setUndoRedoEnabled(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Clear on pause")
                        subtitle: qsTr("Wipe canvas when overlay pauses")
                        AdwSwitch {
                            objectName: "clearOnPauseSwitch"
                            checked: settingsManager.clearOnPause
                            onToggled: value => settingsManager.setClearOnPause(value)
                        }
                    }
                }

                AdwGroup {
                    title: qsTr("Click Effects")

                    AdwRow {
                        first: true
                        label: qsTr("Visualize clicks")
                        subtitle: qsTr("Master toggle for ripple effects")
                        AdwSwitch {
                            objectName: "rippleEnabledSwitch"
                            checked: settingsManager.clickRippleEnabled
                            onToggled: value => settingsManager.setClickRippleEnabled(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Ripple size")
                        AdwSlider {
                            objectName: "rippleSizeSlider"
                            from: 20
                            to: 120
                            suffix: " px"
                            value: settingsManager.rippleSize
                            onMoved: val => settingsManager.setRippleSize(Math.round(val))
                        }
                    }
                    AdwRow {
                        label: qsTr("Duration")
                        AdwSlider {
                            objectName: "rippleDurationSlider"
                            from: 200
                            to: 1500
                            suffix: " ms"
                            value: settingsManager.rippleDuration
                            onMoved: val => settingsManager.setRippleDuration(Math.round(val))
                        }
                    }
                    AdwRow {
                        label: qsTr("Show during screen recording")
                        subtitle: qsTr("Detected via OS capture API")
                        AdwSwitch {
                            objectName: "clicksDuringRecordingSwitch"
                            checked: settingsManager.showClicksDuringRecording
                            onToggled: value => settingsManager.setShowClicksDuringRecording(value)
                        }
                    }
                }

                AdwGroup {
                    title: qsTr("Keystrokes")
                    footer: qsTr("Keystrokes never leave your device. By default only modifiers, function keys, and navigation are shown.")

                    AdwRow {
                        first: true
                        label: qsTr("Show keystrokes")
                        AdwSwitch {
                            objectName: "keystrokesSwitch"
                            checked: settingsManager.keystrokesEnabled
                            onToggled: value => settingsManager.setKeystrokesEnabled(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Show modifiers")
                        subtitle: qsTr("Ctrl, Alt, Shift + key combos")
                        AdwSwitch {
                            objectName: "modifierKeysSwitch"
                            checked: settingsManager.showModifierKeys
                            onToggled: value => settingsManager.setShowModifierKeys(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Show function keys")
                        subtitle: qsTr("F1 – F12")
                        AdwSwitch {
                            objectName: "functionKeysSwitch"
                            checked: settingsManager.showFunctionKeys
                            onToggled: value => settingsManager.setShowFunctionKeys(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Show navigation")
                        subtitle: qsTr("Arrows, Esc, Tab, Enter, Backspace")
                        AdwSwitch {
                            objectName: "navigationKeysSwitch"
                            checked: settingsManager.showNavigationKeys
                            onToggled: value => settingsManager.setShowNavigationKeys(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Show letters & numbers")
                        subtitle: qsTr("Reveals normal typing")
                        AdwSwitch {
                            objectName: "alphaNumericKeysSwitch"
                            checked: settingsManager.showAlphaNumericKeys
                            onToggled: value => settingsManager.setShowAlphaNumericKeys(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Position")
                        AdwChipRow {
                            objectName: "positionChips"
                            Repeater {
                                model: [qsTr("Bottom-left"), qsTr("Bottom-center"), qsTr("Bottom-right")]
                                AdwChip {
                                    text: modelData
                                    active: settingsManager.keystrokePosition === index
                                    onClicked: settingsManager.setKeystrokePosition(index)
                                }
                            }
                        }
                    }
                    AdwRow {
                        label: qsTr("Fade duration")
                        AdwSlider {
                            objectName: "fadeSlider"
                            from: 500
                            to: 4000
                            suffix: " ms"
                            value: settingsManager.keystrokeFadeMs
                            onMoved: val => settingsManager.setKeystrokeFadeMs(Math.round(val))
                        }
                    }
                    AdwRow {
                        label: qsTr("Mute in password fields")
                        subtitle: qsTr("Detected via OS focus hints")
                        AdwSwitch {
                            objectName: "mutePasswordSwitch"
                            checked: settingsManager.muteKeystrokesInPasswordFields
                            onToggled: value => settingsManager.setMuteKeystrokesInPasswordFields(value)
                        }
                    }
                }
            }

            // ── Capture ────────────────────────────────────────────────────────────────────────────────────
            TabPage {
                objectName: "tabCapPage"
                tabIndex: 2
                columnName: "tabCapCol"

                AdwGroup {
                    title: qsTr("Screenshot")

                    AdwRow {
                        first: true
                        label: qsTr("Format")
                        subtitle: qsTr("PNG and JPEG are enabled first")
                        AdwChipRow {
                            objectName: "formatChips"
                            Repeater {
                                model: ["PNG", "JPEG"]
                                AdwChip {
                                    text: modelData
                                    active: settingsManager.captureImageFormat === modelData
                                    onClicked: settingsManager.setCaptureImageFormat(modelData)
                                }
                            }
                        }
                    }
                    AdwRow {
                        label: qsTr("Save to")
                        subtitle: qsTr("Screenshots and recordings are saved here.")
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: AppTheme.px(8)

                            Text {
                                objectName: "saveFolderText"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, AppTheme.px(130))
                                text: settingsManager.captureSaveFolder
                                color: AppTheme.linuxTextDim
                                font.family: AppTheme.fontFamily
                                font.pixelSize: AppTheme.fontSizeCaption
                                elide: Text.ElideLeft
                            }

                            Rectangle {
                                objectName: "chooseFolderButton"
                                anchors.verticalCenter: parent.verticalCenter
                                width: chooseText.implicitWidth + AppTheme.px(16)
                                height: AppTheme.px(26)
                                radius: AppTheme.px(6)
                                color: linSaveFolderHover.containsMouse ? AppTheme.accent : "transparent"
                                border.width: 1
                                border.color: linSaveFolderHover.containsMouse
                                              ? AppTheme.accent
                                              : AppTheme.linuxIsDark ? "#1AFFFFFF" : "#1A000000"

                                Text {
                                    id: chooseText
                                    anchors.centerIn: parent
                                    text: qsTr("Choose…")
                                    color: linSaveFolderHover.containsMouse ? "white" : AppTheme.linuxText
                                    font.family: AppTheme.fontFamily
                                    font.pixelSize: AppTheme.fontSizeCaption
                                }

                                MouseArea {
                                    id: linSaveFolderHover
                                    objectName: "linSaveFolderHover"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: appController.chooseSaveFolder()
                                }
                            }
                        }
                    }
                    AdwRow {
                        label: qsTr("Include annotations")
                        subtitle: qsTr("Composite Quorvel markup into captures")
                        AdwSwitch {
                            objectName: "includeAnnotationsSwitch"
                            checked: settingsManager.captureIncludeAnnotations
                            onToggled: value => settingsManager.setCaptureIncludeAnnotations(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Copy to clipboard")
                        subtitle: qsTr("Place each screenshot on the system clipboard")
                        AdwSwitch {
                            objectName: "copyToClipboardSwitch"
                            checked: settingsManager.captureCopyToClipboard
                            onToggled: value => settingsManager.setCaptureCopyToClipboard(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Shutter sound")
                        subtitle: qsTr("Optional audio cue")
                        AdwSwitch {
                            objectName: "shutterSoundSwitch"
                            checked: settingsManager.captureShutterSound
                            onToggled: value => settingsManager.setCaptureShutterSound(value)
                        }
                    }
                }

                AdwGroup {
                    title: qsTr("Recording")

                    // The format this build records; no setting stands behind these two rows.
                    AdwRow {
                        first: true
                        label: qsTr("Format")
                        subtitle: qsTr("MP4, H.264 — fixed.")
                        Text {
                            objectName: "recordingFormatText"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: "MP4 / H.264"
                            color: AppTheme.linuxTextDim
                            font.family: AppTheme.monoFamily
                            font.pixelSize: AppTheme.fontSizeCaption
                        }
                    }
                    AdwRow {
                        label: qsTr("Frame rate")
                        subtitle: qsTr("Fixed at 30 fps")
                        Text {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: "30 fps"
                            color: AppTheme.linuxTextDim
                            font.family: AppTheme.monoFamily
                            font.pixelSize: AppTheme.fontSizeCaption
                        }
                    }
                    AdwRow {
                        label: qsTr("Open folder after recording")
                        subtitle: qsTr("Opens save folder when recording stops")
                        AdwSwitch {
                            objectName: "openFolderAfterStopSwitch"
                            checked: settingsManager.recordOpenFolderAfterStop
                            onToggled: value => settingsManager.setRecordOpenFolderAfterStop(value)
                        }
                    }
                }
            }

            // ── Hotkeys ────────────────────────────────────────────────────────────────────────────────────
            TabPage {
                objectName: "tabHkPage"
                tabIndex: 3
                columnName: "tabHkCol"

                AdwGroup {
                    objectName: "hotkeyGroup"
                    title: qsTr("Hotkeys")
                    // A constant of the controller: chosen once.
                    footer: appController.linuxPortalRequired
                            ? qsTr("Wayland: global hotkeys require xdg-desktop-portal with GlobalShortcuts interface (≥ 1.9).")
                            : qsTr("Tip: function keys (F2–F6) avoid conflicts with most apps.")

                    Repeater {
                        model: [
                            { label: qsTr("Toggle overlay"), id: "toggleOverlay" },
                            { label: qsTr("Open preferences"), id: "openSettings" },
                            { label: qsTr("Cursor mode"), id: "cursor" },
                            { label: qsTr("Activate spotlight"), id: "spotlight" },
                            { label: qsTr("Pen tool"), id: "pen" },
                            { label: qsTr("Arrow tool"), id: "arrow" },
                            { label: qsTr("Rect tool"), id: "rectangle" },
                            { label: qsTr("Ellipse tool"), id: "circle" },
                            { label: qsTr("Highlight tool"), id: "highlighter" },
                            { label: qsTr("Exit drawing"), id: "exitToCursor" },
                            { label: qsTr("Undo"), id: "undo" },
                            { label: qsTr("Redo"), id: "redo" },
                            { label: qsTr("Clear all"), id: "clear" },
                            { label: qsTr("Capture screen"), id: "captureFullScreen" },
                            { label: qsTr("Capture region"), id: "captureRegion" },
                            { label: qsTr("Quit Quorvel"), id: "quit" }
                        ]
                        LhkRow {
                            objectName: "hotkeyRow_" + modelData.id
                            first: index === 0
                            action: modelData.label
                            actionId: modelData.id
                        }
                    }

                    Item {
                        width: parent ? parent.width : 0
                        height: AppTheme.px(48)

                        Rectangle {
                            width: parent.width
                            height: 1
                            color: AppTheme.linuxBorderSubtle
                        }

                        Rectangle {
                            objectName: "resetHotkeysButton"
                            anchors.right: parent.right
                            anchors.rightMargin: AppTheme.px(16)
                            anchors.verticalCenter: parent.verticalCenter
                            width: resetText.implicitWidth + AppTheme.px(20)
                            height: AppTheme.px(30)
                            radius: AppTheme.px(6)
                            color: !resetMouse.containsMouse ? "transparent"
                                   : AppTheme.linuxIsDark ? "#0FFFFFFF" : "#0F000000"
                            Behavior on color {
                                ColorAnimation { duration: AppTheme.durationFast }
                            }
                            border.width: 1
                            border.color: AppTheme.linuxIsDark ? "#1AFFFFFF" : "#1A000000"

                            Text {
                                id: resetText
                                anchors.centerIn: parent
                                text: qsTr("Reset to defaults")
                                color: AppTheme.linuxText
                                font.family: AppTheme.fontFamily
                                font.pixelSize: AppTheme.fontSizeCaption
                            }

                            MouseArea {
                                id: resetMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: settingsManager.resetHotkeys()
                            }
                        }
                    }
                }
            }

            // ── System ─────────────────────────────────────────────────────────────────────────────────────
            TabPage {
                objectName: "tabSysPage"
                tabIndex: 4
                columnName: "tabSysCol"

                Rectangle {
                    objectName: "capabilityBanner"
                    width: parent ? parent.width : 0
                    height: statusRow.height + AppTheme.px(20)
                    radius: AppTheme.px(10)
                    // Cream on the light palette; the same warm tone kept dark on the dark one.
                    color: AppTheme.linuxIsDark ? "#33261B" : "#FFF5EC"
                    border.width: 1
                    border.color: AppTheme.linuxIsDark ? "#5C3D22" : "#FFD9B0"

                    Row {
                        id: statusRow
                        objectName: "statusRow"
                        x: AppTheme.px(14)
                        width: parent.width - AppTheme.px(28)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AppTheme.px(10)

                        Rectangle {
                            objectName: "backendDot"
                            anchors.verticalCenter: parent.verticalCenter
                            width: AppTheme.px(8)
                            height: width
                            radius: AppTheme.px(4)
                            color: appController.linuxUsesX11Backend ? "#4CAF50" : "#FF9800"
                        }

                        Text {
                            objectName: "capabilitySummary"
                            anchors.verticalCenter: parent.verticalCenter
                            width: statusRow.width - AppTheme.px(20)
                            visible: text !== ""
                            text: appController.linuxCapabilitySummary
                            color: AppTheme.linuxIsDark ? "#FFD9B0" : "#6B3A1F"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: AppTheme.fontSizeCaption
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                AdwGroup {
                    title: qsTr("Displays")

                    Repeater {
                        objectName: "displayRows"
                        model: root.displays ? root.displays.displays : []
                        Item {
                            id: dispRow
                            objectName: "displayRow" + index
                            property var disp: modelData
                            property int dIdx: index
                            readonly property bool enabledDisplay: disp.enabled === true

                            width: parent ? parent.width : 0
                            height: AppTheme.px(58)

                            Rectangle {
                                visible: dispRow.dIdx > 0
                                width: parent.width
                                height: 1
                                color: AppTheme.linuxBorderSubtle
                            }

                            Rectangle {
                                id: dispBadge
                                objectName: "dispBadge"
                                x: AppTheme.px(16)
                                anchors.verticalCenter: parent.verticalCenter
                                width: AppTheme.px(28)
                                height: AppTheme.px(20)
                                radius: AppTheme.px(4)
                                color: dispRow.enabledDisplay ? AppTheme.accent
                                       : AppTheme.linuxIsDark ? "#1AFFFFFF" : "#1A000000"

                                Text {
                                    objectName: "dispNumber"
                                    anchors.centerIn: parent
                                    text: dispRow.dIdx + 1
                                    color: dispRow.enabledDisplay ? "white" : AppTheme.linuxTextDim
                                    font.family: AppTheme.monoFamily
                                    font.pixelSize: AppTheme.fontSizeCaption
                                    font.bold: true
                                }
                            }

                            Column {
                                anchors.left: dispBadge.right
                                anchors.leftMargin: AppTheme.px(10)
                                anchors.right: dispSw.left
                                anchors.rightMargin: AppTheme.px(10)
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: AppTheme.px(2)

                                Text {
                                    objectName: "dispName"
                                    width: parent.width
                                    text: dispRow.disp.displayName
                                    color: AppTheme.linuxText
                                    font.family: AppTheme.fontFamily
                                    font.pixelSize: AppTheme.fontSizeBody
                                    elide: Text.ElideRight
                                }
                                Text {
                                    objectName: "dispDetails"
                                    width: parent.width
                                    text: dispRow.disp.resolution + " · " + dispRow.disp.scalePercent
                                    color: AppTheme.linuxTextDim
                                    font.family: AppTheme.monoFamily
                                    font.pixelSize: AppTheme.fontSizeCaption
                                }
                            }

                            AdwSwitch {
                                id: dispSw
                                objectName: "dispSw"
                                anchors.right: parent.right
                                anchors.rightMargin: AppTheme.px(16)
                                anchors.verticalCenter: parent.verticalCenter
                                checked: dispRow.enabledDisplay
                                onToggled: value => root.displays.setDisplayEnabled(dispRow.disp.id, value)
                            }
                        }
                    }

                    AdwRow {
                        label: qsTr("Spotlight on active display only")
                        subtitle: qsTr("Only the display with cursor receives the dark mask")
                        AdwSwitch {
                            objectName: "spotlightActiveOnlySwitch"
                            checked: settingsManager.spotlightActiveDisplayOnly
                            onToggled: value => settingsManager.setSpotlightActiveDisplayOnly(value)
                        }
                    }
                    AdwRow {
                        label: qsTr("Mirror annotations")
                        subtitle: qsTr("Strokes appear on all enabled displays")
                        AdwSwitch {
                            objectName: "mirrorAnnotationsSwitch"
                            checked: settingsManager.mirrorAnnotationsAcrossDisplays
                            onToggled: value => settingsManager.setMirrorAnnotationsAcrossDisplays(value)
                        }
                    }
                }

                AdwGroup {
                    title: qsTr("Portal Access")
                    footer: qsTr("xdg-desktop-portal ≥ 1.9 with GlobalShortcuts and InputCapture interfaces is required for full functionality on Wayland.")

                    AdwRow {
                        first: true
                        label: qsTr("Global shortcuts")
                        subtitle: qsTr("xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland")
                        AdwBadge {
                            objectName: "hotkeysBadge"
                            text: appController.linuxHotkeysAvailable ? qsTr("Available") : qsTr("Portal required")
                            status: appController.linuxHotkeysAvailable ? "ok" : "warn"
                        }
                    }
                    AdwRow {
                        label: qsTr("Input capture")
                        subtitle: qsTr("xdg-desktop-portal.InputCapture — required for keystroke display on Wayland")
                        AdwBadge {
                            objectName: "inputCaptureBadge"
                            text: appController.linuxInputVisualizationAvailable ? qsTr("Available") : qsTr("Limited")
                            status: appController.linuxInputVisualizationAvailable ? "ok" : "warn"
                        }
                    }
                    AdwRow {
                        label: qsTr("Overlay click-through")
                        subtitle: qsTr("Supported via Qt window flags and XCB SHAPE extension")
                        AdwBadge {
                            objectName: "clickThroughBadge"
                            text: appController.linuxClickThroughAvailable ? qsTr("Available") : qsTr("Limited")
                            status: appController.linuxClickThroughAvailable ? "ok" : "warn"
                        }
                    }
                }
            }
        }
    }

    // ── Hotkey capture card ────────────────────────────────────────────────────────────────────────────────

    Rectangle {
        id: hotkeyCaptureOverlay
        objectName: "hotkeyCaptureOverlay"
        anchors.fill: parent
        z: 200
        color: "#80000000"
        visible: root.hotkeyCaptureAction !== ""

        // A click anywhere but on the card's two buttons closes without saving; wheel turns stop here too, so
        // nothing under the card moves while it is open.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: root.closeHotkeyCapture()
            onWheel: wheel => { wheel.accepted = true }
        }

        FocusScope {
            id: hotkeyCaptureFocus
            objectName: "hotkeyCaptureFocus"
            anchors.centerIn: parent
            width: AppTheme.px(360)
            height: hkcCard.height
            focus: hotkeyCaptureOverlay.visible

            // Every key ends here: no window shortcut, focus move or other item sees it while the card is open.
            Keys.onShortcutOverride: event => { event.accepted = true }
            Keys.onPressed: event => root.handleCaptureKey(event)
            Keys.onReleased: event => { event.accepted = true }

            Rectangle {
                id: hkcCard
                objectName: "hkcCard"
                width: parent.width
                height: hkcColumn.implicitHeight + AppTheme.px(36)
                radius: AppTheme.px(12)
                color: AppTheme.linuxSurface
                border.width: 1
                border.color: AppTheme.linuxBorderSubtle

                Column {
                    id: hkcColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: AppTheme.px(20)
                    spacing: AppTheme.px(14)

                    Text {
                        text: qsTr("Edit hotkey")
                        color: AppTheme.linuxText
                        font.family: AppTheme.fontFamily
                        font.pixelSize: AppTheme.fontSizeTitle
                        font.bold: true
                    }

                    Text {
                        objectName: "hkcLabel"
                        width: parent.width
                        text: root.hotkeyCaptureLabel
                        color: AppTheme.linuxTextDim
                        font.family: AppTheme.fontFamily
                        font.pixelSize: AppTheme.fontSizeBody
                        wrapMode: Text.WordWrap
                    }

                    Rectangle {
                        objectName: "hkcValueBox"
                        width: parent.width
                        height: AppTheme.px(58)
                        radius: AppTheme.px(8)
                        color: AppTheme.linuxIsDark ? "#0AFFFFFF" : "#0A000000"
                        border.width: 1
                        border.color: AppTheme.linuxBorderSubtle

                        Text {
                            objectName: "hkcValue"
                            anchors.centerIn: parent
                            text: root.hotkeyCaptureValue === "" ? qsTr("Press shortcut")
                                                                 : root.displayShortcut(root.hotkeyCaptureValue)
                            color: root.hotkeyCaptureValue === "" ? AppTheme.linuxTextDim : AppTheme.linuxText
                            font.family: AppTheme.monoFamily
                            font.pixelSize: AppTheme.fontSizeHeader
                            font.weight: Font.DemiBold
                        }
                    }

                    Row {
                        anchors.right: parent.right
                        spacing: AppTheme.px(10)

                        Rectangle {
                            objectName: "hkcCancel"
                            width: AppTheme.px(80)
                            height: AppTheme.px(32)
                            radius: AppTheme.px(7)
                            color: !cancelMouse.containsMouse ? "transparent"
                                   : AppTheme.linuxIsDark ? "#0FFFFFFF" : "#0F000000"
                            border.width: 1
                            border.color: AppTheme.linuxIsDark ? "#1AFFFFFF" : "#1A000000"

                            Text {
                                anchors.centerIn: parent
                                text: qsTr("Cancel")
                                color: AppTheme.linuxText
                                font.family: AppTheme.fontFamily
                                font.pixelSize: AppTheme.fontSizeCaption
                            }

                            MouseArea {
                                id: cancelMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.closeHotkeyCapture()
                            }
                        }

                        Rectangle {
                            objectName: "hkcSave"
                            width: AppTheme.px(80)
                            height: AppTheme.px(32)
                            radius: AppTheme.px(7)
                            color: saveMouse.containsMouse ? Qt.lighter(AppTheme.accent, 1.12) : AppTheme.accent

                            Text {
                                anchors.centerIn: parent
                                text: qsTr("Save")
                                color: "white"
                                font.family: AppTheme.fontFamily
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.weight: Font.DemiBold
                            }

                            MouseArea {
                                id: saveMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.saveHotkeyCapture()
                            }
                        }
                    }
                }
            }
        }
    }
}
