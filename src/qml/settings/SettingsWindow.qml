import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuorvelApp

// The Windows settings panel: an item inside the heads-up window (which sets its position, visibility and z), with
// its own title bar, a sidebar of sections and a stack of pages. The heads-up window creates it once and keeps it, so
// the page, the scroll positions and the two overlays' state survive hiding.
Rectangle {
    id: root
    objectName: "settingsWindow"

    width: AppTheme.settingsWidth
    height: AppTheme.settingsHeight
    radius: AppTheme.px(12)
    color: AppTheme.winBg
    border.width: 1
    border.color: AppTheme.winRootBorder
    clip: true

    property int currentPage: 0
    // The area the title bar may drag the panel within; its host sets it when the panel is not its direct child.
    property Item dragArea: parent
    property string hotkeyCaptureAction: ""
    property string hotkeyCaptureLabel: ""
    property string hotkeyCaptureValue: ""
    property bool resetConfirmVisible: false

    readonly property string iconBase: "qrc:/qt/qml/QuorvelApp/src/assets/icons/"
    readonly property var sections: [
        { id: "general", label: qsTr("General"), icon: iconBase + "settings.svg", linuxOnly: false },
        { id: "spotlight", label: qsTr("Spotlight"), icon: iconBase + "spotlight.svg", linuxOnly: false },
        { id: "drawing", label: qsTr("Drawing"), icon: iconBase + "pen.svg", linuxOnly: false },
        { id: "effects", label: qsTr("Click Effects"), icon: iconBase + "circle.svg", linuxOnly: false },
        { id: "keys", label: qsTr("Keystrokes"), icon: iconBase + "rectangle.svg", linuxOnly: false },
        { id: "capture", label: qsTr("Capture"), icon: iconBase + "capture.svg", linuxOnly: false },
        { id: "hotkeys", label: qsTr("Hotkeys"), icon: iconBase + "arrow.svg", linuxOnly: false },
        { id: "displays", label: qsTr("Displays"), icon: iconBase + "clear.svg", linuxOnly: false },
        { id: "portal", label: qsTr("Portal access"), icon: iconBase + "settings.svg", linuxOnly: true }
    ]

    // A combination typed into the capture overlay must reach it rather than run its action, so the global
    // hotkeys rest while the overlay is open and shown. A hidden panel gives them back: otherwise closing the panel
    // with the overlay open would leave the program deaf to its own hotkeys.
    readonly property bool hotkeyCaptureActive: hotkeyCaptureAction !== "" && visible
    onHotkeyCaptureActiveChanged: {
        if (typeof hotkeyManager !== "undefined" && hotkeyManager)
            hotkeyManager.setHotkeysSuspended(hotkeyCaptureActive)
    }

    function normalizedColor(value) {
        if (!value)
            return ""
        return String(value).toLowerCase()
    }

    function pageIndexForId(pageId) {
        for (let i = 0; i < sections.length; ++i) {
            if (sections[i].id === pageId)
                return i
        }
        return -1
    }

    // Hotkey texts, for the pages that show sequences.
    function displayKeyPart(part) {
        if (AppTheme.isLinux && part === "Win")
            return "Super"
        return part
    }

    function displayShortcut(sequence) {
        if (!sequence)
            return ""
        return String(sequence).split("+").map(displayKeyPart).join("+")
    }

    function hotkeyParts(actionId) {
        const sequence = settingsManager.hotkeyForAction(actionId)
        if (sequence === "")
            return []
        return sequence.split("+").map(displayKeyPart)
    }

    function hasHotkeyConflict(actionId) {
        if (typeof hotkeyManager === "undefined" || !hotkeyManager)
            return false
        // Read for the dependency: bindings are evaluated again after every registration of the map.
        void hotkeyManager.hotkeyConflictRevision
        return hotkeyManager.hotkeyHasConflict(actionId)
    }

    function startHotkeyCapture(actionId, label) {
        hotkeyCaptureAction = actionId
        hotkeyCaptureLabel = label
        hotkeyCaptureValue = settingsManager.hotkeyForAction(actionId)
        Qt.callLater(() => hotkeyCaptureFocus.forceActiveFocus())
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
        const keyName = keyNameFromEvent(event)
        if (keyName === "")
            return ""
        const pieces = []
        if (event.modifiers & Qt.ControlModifier)
            pieces.push("Ctrl")
        if (event.modifiers & Qt.AltModifier)
            pieces.push("Alt")
        if (event.modifiers & Qt.ShiftModifier)
            pieces.push("Shift")
        if (event.modifiers & Qt.MetaModifier)
            pieces.push(AppTheme.isLinux ? "Super" : "Win")
        pieces.push(keyName)
        return pieces.join("+")
    }

    // The store first: it drops the whole displays group, which the display model then writes back.
    function performResetAllSettings() {
        settingsManager.resetDefaults()
        if (typeof displayManager !== "undefined" && displayManager)
            displayManager.resetDisplayDefaults()
        resetConfirmVisible = false
    }

    Connections {
        target: typeof appController !== "undefined" ? appController : null
        ignoreUnknownSignals: true
        function onSettingsPageRequested(pageId) {
            const idx = root.pageIndexForId(pageId)
            if (idx >= 0)
                root.currentPage = idx
        }
    }

    // ---- Shared cards, rows and controls. The controls never write the value they show: the page binds it to the
    // stored setting and passes the user's request to the setter, so they always show what the store holds.

    component SettingCard: Rectangle {
        color: AppTheme.winCard
        border.width: 1
        border.color: AppTheme.winLine
        radius: AppTheme.px(10)
        clip: true
    }

    component SettingRow: Item {
        id: settingRow
        property string label: ""
        property string sub: ""
        property bool last: false
        default property alias content: controlSlot.data

        width: parent ? parent.width : 0
        implicitHeight: Math.max(AppTheme.px(48), labelCol.implicitHeight + AppTheme.px(24))
        height: implicitHeight

        Rectangle {
            objectName: "rowDivider"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppTheme.winLine
            visible: !settingRow.last
        }

        Column {
            id: labelCol
            objectName: "labelCol"
            x: AppTheme.px(18)
            anchors.verticalCenter: parent.verticalCenter
            width: AppTheme.px(210)
            spacing: AppTheme.px(3)

            Text {
                text: settingRow.label
                color: AppTheme.winText
                font.pixelSize: AppTheme.fontSizeBody
                font.family: AppTheme.fontFamily
            }
            Text {
                objectName: "rowSub"
                width: AppTheme.px(200)
                text: settingRow.sub
                visible: settingRow.sub !== ""
                color: AppTheme.winTextDim
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.fontFamily
                wrapMode: Text.WordWrap
            }
        }

        Item {
            id: controlSlot
            objectName: "controlSlot"
            anchors.left: labelCol.right
            anchors.leftMargin: AppTheme.px(16)
            anchors.right: parent.right
            anchors.rightMargin: AppTheme.px(18)
            anchors.verticalCenter: parent.verticalCenter
            height: AppTheme.px(20)
        }
    }

    component SmSwitch: Item {
        id: smSwitch
        property bool checked: false
        signal toggled(bool value)

        width: AppTheme.px(38)
        height: AppTheme.px(20)

        Rectangle {
            id: switchTrack
            objectName: "switchTrack"
            anchors.fill: parent
            radius: AppTheme.px(10)
            color: smSwitch.checked ? AppTheme.accent : AppTheme.winBorderHi
            Behavior on color {
                ColorAnimation { duration: AppTheme.durationFast; easing.type: Easing.Linear }
            }

            Rectangle {
                objectName: "switchKnob"
                width: AppTheme.px(16)
                height: width
                radius: width / 2
                color: "white"
                border.width: 1
                border.color: "#25000000"
                anchors.verticalCenter: parent.verticalCenter
                x: smSwitch.checked ? switchTrack.width - width - AppTheme.px(2) : AppTheme.px(2)
                Behavior on x {
                    NumberAnimation { duration: AppTheme.durationFast; easing.type: Easing.OutQuad }
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: smSwitch.toggled(!smSwitch.checked)
        }
    }

    component SmSlider: Item {
        id: smSlider
        property real value: 0
        property real from: 0
        property real to: 1
        property int decimals: 0
        property string suffix: ""
        signal moved(real val)

        readonly property real frac: to > from ? (value - from) / (to - from) : 0
        // Halves go up and the readout is never localised.
        readonly property string displayVal: {
            if (decimals > 0) {
                const scale = Math.pow(10, decimals)
                return (Math.floor(value * scale + 0.5) / scale).toFixed(decimals) + suffix
            }
            return String(Math.round(value) + 0) + suffix
        }

        function reportAt(x) {
            const f = trackArea.width > 0 ? Math.max(0, Math.min(1, x / trackArea.width)) : 0
            moved(from + f * (to - from))
        }

        width: parent ? parent.width : AppTheme.px(200)
        height: AppTheme.px(32)

        Row {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: AppTheme.px(14)

            Item {
                id: trackArea
                objectName: "track"
                width: smSlider.width - sliderReadout.width - AppTheme.px(14)
                height: AppTheme.px(32)

                Rectangle {
                    id: sliderBar
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: AppTheme.px(4)
                    radius: height / 2
                    color: AppTheme.winTrack

                    Rectangle {
                        objectName: "sliderFill"
                        width: smSlider.frac * sliderBar.width
                        height: sliderBar.height
                        radius: AppTheme.px(2)
                        color: AppTheme.accent
                    }

                    Rectangle {
                        objectName: "sliderKnob"
                        width: AppTheme.px(14)
                        height: width
                        radius: width / 2
                        color: "white"
                        border.width: 1
                        border.color: "#30000000"
                        anchors.verticalCenter: parent.verticalCenter
                        x: smSlider.frac * (sliderBar.width - width)
                        scale: trackMA.pressed ? 1.2 : 1.0
                        Behavior on scale {
                            NumberAnimation { duration: 80; easing.type: Easing.Linear }
                        }
                    }
                }

                MouseArea {
                    id: trackMA
                    objectName: "trackMA"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onPressed: mouse => smSlider.reportAt(mouse.x)
                    onPositionChanged: mouse => smSlider.reportAt(mouse.x)
                }
            }

            Text {
                id: sliderReadout
                objectName: "readout"
                width: AppTheme.px(68)
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: smSlider.displayVal
                color: AppTheme.winTextDim
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.monoFamily
            }
        }
    }

    component PlaceholderTab: Item {
        id: placeholderTab
        property string title: ""
        property string sub: ""
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            spacing: AppTheme.px(8)
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: placeholderTab.title
                color: AppTheme.winText
                font.pixelSize: AppTheme.fontSizeHeader
                font.bold: true
                font.family: AppTheme.fontFamily
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: placeholderTab.sub !== "" ? placeholderTab.sub : "Coming in a future update."
                color: AppTheme.winTextDim
                font.pixelSize: AppTheme.fontSizeBody
                font.family: AppTheme.fontFamily
            }
        }
    }

    // A choice chip of the General page; `active` comes from the stored value, a click only asks for a change.
    component ChoiceChip: Rectangle {
        id: chip
        property string text: ""
        property bool active: false
        property bool animated: false
        signal chosen()

        height: AppTheme.px(26)
        radius: AppTheme.px(6)
        color: active ? AppTheme.accent : AppTheme.winItemBg
        border.width: 1
        border.color: active ? AppTheme.accent : AppTheme.winBorder
        Behavior on color {
            enabled: chip.animated
            ColorAnimation { duration: AppTheme.durationFast }
        }

        Text {
            anchors.centerIn: parent
            text: chip.text
            color: chip.active ? "#1A1208" : AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeCaption
            font.family: AppTheme.fontFamily
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: chip.chosen()
        }
    }

    // ---- Frame

    // Stray presses, clicks and wheel turns over the panel end here instead of reaching the heads-up window's
    // backdrop, whose click would close the panel.
    MouseArea {
        objectName: "panelBackdrop"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: {}
        onWheel: wheel => { wheel.accepted = true }
    }

    Column {
        anchors.fill: parent
        spacing: 0

        Item {
            id: titleBar
            objectName: "titleBar"
            width: parent.width
            height: AppTheme.px(38)

            MouseArea {
                id: titleDragArea
                objectName: "titleDragArea"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: AppTheme.px(40)
                acceptedButtons: Qt.LeftButton
                drag.target: root
                drag.axis: Drag.XAndYAxis
                drag.minimumX: 0
                drag.minimumY: 0
                drag.maximumX: root.dragArea ? Math.max(0, root.dragArea.width - root.width) : 0
                drag.maximumY: root.dragArea ? Math.max(0, root.dragArea.height - root.height) : 0
            }

            Row {
                x: AppTheme.px(14)
                anchors.verticalCenter: parent.verticalCenter
                spacing: AppTheme.px(8)

                Canvas {
                    id: logoMark
                    objectName: "logoMark"
                    width: AppTheme.px(18)
                    height: AppTheme.px(18)
                    anchors.verticalCenter: parent.verticalCenter
                    // Drawn at its design size whatever the scale: the mark is a fixed 18-pixel picture.
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.clearRect(0, 0, width, height)
                        const ring = ctx.createRadialGradient(9, 9, 0, 9, 9, 8)
                        ring.addColorStop(0, "#FFD9A8")
                        ring.addColorStop(0.55, "#F4A65A")
                        ring.addColorStop(1, "#D8843A")
                        ctx.fillStyle = ring
                        ctx.beginPath()
                        ctx.arc(9, 9, 8, 0, 2 * Math.PI)
                        ctx.fill()
                        ctx.fillStyle = "#0E1014"
                        ctx.beginPath()
                        ctx.arc(9, 9, 3.8, 0, 2 * Math.PI)
                        ctx.fill()
                        ctx.fillStyle = "#F4A65A"
                        ctx.beginPath()
                        ctx.arc(9, 9, 1.6, 0, 2 * Math.PI)
                        ctx.fill()
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Quorvel"
                    color: AppTheme.winText
                    font.pixelSize: AppTheme.fontSizeBody
                    font.weight: Font.DemiBold
                    font.family: AppTheme.fontFamily
                }
                Text {
                    objectName: "titleSettings"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("· Settings")
                    color: AppTheme.winTextMute
                    font.pixelSize: AppTheme.fontSizeBody
                    font.family: AppTheme.fontFamily
                }
            }

            Row {
                anchors.top: parent.top
                anchors.right: parent.right
                height: parent.height

                // Minimise and maximise mean nothing for a panel inside the heads-up window: they take presses (so
                // none starts a drag) and do nothing.
                Repeater {
                    model: [ { glyph: "—", size: AppTheme.fontSizeCaption }, { glyph: "□", size: AppTheme.px(9) } ]
                    delegate: Item {
                        required property var modelData
                        width: AppTheme.px(40)
                        height: titleBar.height
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: AppTheme.px(3)
                            radius: AppTheme.px(4)
                            color: "transparent"
                        }
                        Text {
                            anchors.centerIn: parent
                            text: parent.modelData.glyph
                            color: "#30FFFFFF"
                            font.pixelSize: parent.modelData.size
                            font.family: AppTheme.fontFamily
                        }
                        MouseArea {
                            anchors.fill: parent
                        }
                    }
                }

                Item {
                    id: closeButton
                    objectName: "closeButton"
                    width: AppTheme.px(40)
                    height: titleBar.height
                    Rectangle {
                        objectName: "closePlate"
                        anchors.fill: parent
                        anchors.margins: AppTheme.px(3)
                        radius: AppTheme.px(4)
                        color: closeMA.containsMouse ? "#C42B1C" : "transparent"
                        Behavior on color {
                            ColorAnimation { duration: 60; easing.type: Easing.Linear }
                        }
                    }
                    Text {
                        objectName: "closeGlyph"
                        anchors.centerIn: parent
                        text: "✕"
                        color: closeMA.containsMouse ? "#FFFFFF" : AppTheme.winTextMute
                        font.pixelSize: AppTheme.fontSizeCaption
                        font.family: AppTheme.fontFamily
                    }
                    MouseArea {
                        id: closeMA
                        objectName: "closeMA"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: appController.hideSettings()
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: AppTheme.winLine
        }

        Row {
            width: parent.width
            height: parent.height - titleBar.height - 1
            spacing: 0

            Item {
                id: sidebar
                objectName: "sidebar"
                width: AppTheme.sidebarWidth
                height: parent.height

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: AppTheme.px(10)
                    spacing: AppTheme.px(2)

                    Repeater {
                        model: root.sections
                        delegate: Item {
                            id: sectionRow
                            required property var modelData
                            required property int index
                            readonly property bool shown: !modelData.linuxOnly || AppTheme.isLinux
                            readonly property bool active: root.currentPage === index
                            objectName: "section_" + modelData.id
                            visible: shown
                            Layout.fillWidth: true
                            Layout.preferredHeight: shown ? AppTheme.px(34) : 0

                            Rectangle {
                                objectName: "sectionPlate"
                                anchors.fill: parent
                                radius: AppTheme.px(7)
                                color: sectionRow.active ? AppTheme.accentSoft
                                                         : sectionMA.containsMouse ? AppTheme.winLine : "transparent"
                                Behavior on color {
                                    ColorAnimation { duration: 80; easing.type: Easing.Linear }
                                }
                            }
                            Rectangle {
                                objectName: "sectionMarker"
                                visible: sectionRow.active
                                anchors.verticalCenter: parent.verticalCenter
                                width: AppTheme.px(3)
                                height: AppTheme.px(18)
                                radius: AppTheme.px(2)
                                color: AppTheme.accent
                            }
                            Button {
                                x: AppTheme.px(10)
                                anchors.verticalCenter: parent.verticalCenter
                                width: AppTheme.px(14)
                                height: AppTheme.px(14)
                                enabled: false
                                padding: 0
                                background: null
                                display: AbstractButton.IconOnly
                                icon.source: sectionRow.modelData.icon
                                icon.width: AppTheme.px(14)
                                icon.height: AppTheme.px(14)
                                icon.color: sectionRow.active ? AppTheme.accent : AppTheme.winTextDim
                            }
                            Text {
                                objectName: "sectionLabel"
                                x: AppTheme.px(32)
                                anchors.verticalCenter: parent.verticalCenter
                                text: sectionRow.modelData.label
                                color: sectionRow.active ? AppTheme.accent : AppTheme.winText
                                font.weight: sectionRow.active ? Font.Medium : Font.Normal
                                font.pixelSize: AppTheme.fontSizeBody
                                font.family: AppTheme.fontFamily
                            }
                            MouseArea {
                                id: sectionMA
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.currentPage = sectionRow.index
                            }
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                    }

                    Rectangle {
                        objectName: "sidebarFooter"
                        Layout.fillWidth: true
                        Layout.preferredHeight: AppTheme.px(52)
                        radius: AppTheme.cornerSmall
                        color: AppTheme.winSidebarFooter

                        Column {
                            anchors.centerIn: parent
                            spacing: AppTheme.px(2)
                            Text {
                                objectName: "versionText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: "Quorvel v" + Qt.application.version
                                color: AppTheme.winText
                                font.weight: Font.DemiBold
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.family: AppTheme.fontFamily
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("Up to date")
                                color: AppTheme.winTextDim
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.family: AppTheme.fontFamily
                            }
                        }
                    }
                }
            }

            Rectangle {
                width: 1
                height: parent.height
                color: AppTheme.winLine
            }

            Item {
                id: contentArea
                width: parent.width - sidebar.width - 1
                height: parent.height

                StackLayout {
                    id: pageStack
                    objectName: "pageStack"
                    anchors.fill: parent
                    currentIndex: root.currentPage

                    // 0: General
                    Flickable {
                        id: generalPage
                        objectName: "generalPage"
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        contentHeight: genCol.implicitHeight + 40
                        ScrollBar.vertical: ScrollBar {}

                        Column {
                            id: genCol
                            objectName: "genCol"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.margins: AppTheme.px(28)
                            spacing: AppTheme.px(14)

                            Text {
                                text: qsTr("General")
                                color: AppTheme.winText
                                font.pixelSize: AppTheme.fontSizeHeader
                                font.bold: true
                                font.family: AppTheme.fontFamily
                            }
                            Text {
                                text: qsTr("App-wide behaviour and startup options.")
                                color: AppTheme.winTextDim
                                font.pixelSize: AppTheme.fontSizeBody
                                font.family: AppTheme.fontFamily
                                bottomPadding: AppTheme.px(6)
                            }

                            SettingCard {
                                width: parent.width
                                height: genToggleCol.implicitHeight
                                Column {
                                    id: genToggleCol
                                    width: parent.width
                                    SettingRow {
                                        label: qsTr("Start with Windows")
                                        sub: qsTr("Launch Quorvel on login")
                                        SmSwitch {
                                            objectName: "launchAtLoginSwitch"
                                            anchors.right: parent.right
                                            checked: settingsManager.launchAtLogin
                                            onToggled: value => settingsManager.setLaunchAtLogin(value)
                                        }
                                    }
                                    SettingRow {
                                        label: qsTr("Start minimised")
                                        sub: qsTr("Begin paused, no overlay shown")
                                        SmSwitch {
                                            objectName: "startMinimizedSwitch"
                                            anchors.right: parent.right
                                            checked: settingsManager.startMinimized
                                            onToggled: value => settingsManager.setStartMinimized(value)
                                        }
                                    }
                                    SettingRow {
                                        label: qsTr("Show in taskbar")
                                        SmSwitch {
                                            objectName: "showInTaskbarSwitch"
                                            anchors.right: parent.right
                                            checked: settingsManager.showInTaskbar
                                            onToggled: value => settingsManager.setShowInTaskbar(value)
                                        }
                                    }
                                    SettingRow {
                                        label: qsTr("Always show controls")
                                        sub: qsTr("Off: reveal toolbar, Try it, and status from the top edge")
                                        SmSwitch {
                                            objectName: "alwaysShowControlsSwitch"
                                            anchors.right: parent.right
                                            checked: settingsManager.overlayControlsAlwaysVisible
                                            onToggled: value => settingsManager.setOverlayControlsAlwaysVisible(value)
                                        }
                                    }
                                    SettingRow {
                                        label: qsTr("Pause when sharing screen")
                                        sub: qsTr("Auto-hide overlay during screen share")
                                        last: true
                                        SmSwitch {
                                            objectName: "pauseWhenSharingSwitch"
                                            anchors.right: parent.right
                                            checked: false
                                        }
                                    }
                                }
                            }

                            SettingCard {
                                width: parent.width
                                height: genAppearCol.implicitHeight
                                Column {
                                    id: genAppearCol
                                    width: parent.width
                                    SettingRow {
                                        label: qsTr("Interface size")
                                        sub: qsTr("Adjust toolbar, menus, dialogs, and settings.")
                                        Row {
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: AppTheme.px(4)
                                            Repeater {
                                                model: [ { text: qsTr("90%"), value: 0.9 },
                                                         { text: qsTr("100%"), value: 1.0 },
                                                         { text: qsTr("120%"), value: 1.2 },
                                                         { text: qsTr("135%"), value: 1.35 },
                                                         { text: qsTr("150%"), value: 1.5 } ]
                                                delegate: ChoiceChip {
                                                    required property var modelData
                                                    objectName: "sizeChip_" + Math.round(modelData.value * 100)
                                                    width: AppTheme.px(48)
                                                    text: modelData.text
                                                    active: Math.abs(settingsManager.uiScale - modelData.value) < 0.005
                                                    onChosen: settingsManager.setUiScale(modelData.value)
                                                }
                                            }
                                        }
                                    }
                                    SettingRow {
                                        id: languageRow
                                        objectName: "languageRow"
                                        label: qsTr("Language")
                                        Row {
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: AppTheme.px(4)
                                            Repeater {
                                                model: [ { label: "EN", code: "en" }, { label: "ZH-CN", code: "zh-CN" },
                                                         { label: "JA", code: "ja" }, { label: "VI", code: "vi" } ]
                                                delegate: Rectangle {
                                                    id: langChip
                                                    required property var modelData
                                                    readonly property bool isActive: settingsManager.language
                                                                                     === modelData.code
                                                    objectName: "langChip_" + modelData.code
                                                    width: qChipLbl.implicitWidth + AppTheme.px(18)
                                                    height: AppTheme.px(26)
                                                    radius: AppTheme.px(6)
                                                    color: isActive ? AppTheme.accent : AppTheme.winItemBg
                                                    border.width: 1
                                                    border.color: isActive ? AppTheme.accent : AppTheme.winBorder
                                                    Text {
                                                        id: qChipLbl
                                                        objectName: "qChipLbl"
                                                        anchors.centerIn: parent
                                                        text: langChip.modelData.label
                                                        color: langChip.isActive ? "#1A1208" : AppTheme.winTextDim
                                                        font.pixelSize: AppTheme.fontSizeCaption
                                                        font.family: AppTheme.fontFamily
                                                    }
                                                    MouseArea {
                                                        anchors.fill: parent
                                                        cursorShape: Qt.PointingHandCursor
                                                        onClicked: settingsManager.setLanguage(langChip.modelData.code)
                                                    }
                                                }
                                            }
                                            LanguagePickerButton {}
                                        }
                                    }
                                    SettingRow {
                                        label: qsTr("Theme")
                                        last: true
                                        Row {
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: AppTheme.px(4)
                                            Repeater {
                                                model: [ qsTr("Dark"), qsTr("Light"), qsTr("System") ]
                                                delegate: ChoiceChip {
                                                    required property var modelData
                                                    required property int index
                                                    objectName: "themeChip_" + index
                                                    width: AppTheme.px(56)
                                                    text: modelData
                                                    animated: true
                                                    active: settingsManager.windowsTheme === index
                                                    onChosen: settingsManager.setWindowsTheme(index)
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // Nothing is ever sent: these stay unconnected.
                            SettingCard {
                                width: parent.width
                                height: genPrivacyCol.implicitHeight
                                Column {
                                    id: genPrivacyCol
                                    width: parent.width
                                    SettingRow {
                                        label: qsTr("Send analytics")
                                        sub: qsTr("Anonymous usage statistics")
                                        SmSwitch {
                                            objectName: "sendAnalyticsSwitch"
                                            anchors.right: parent.right
                                            checked: false
                                        }
                                    }
                                    SettingRow {
                                        label: qsTr("Send crash reports")
                                        sub: qsTr("Auto-submit crash diagnostics")
                                        last: true
                                        SmSwitch {
                                            objectName: "sendCrashReportsSwitch"
                                            anchors.right: parent.right
                                            checked: false
                                        }
                                    }
                                }
                            }

                            Row {
                                spacing: AppTheme.px(10)
                                Rectangle {
                                    objectName: "checkUpdatesButton"
                                    width: checkUpdatesLabel.implicitWidth + 28
                                    height: AppTheme.px(34)
                                    radius: AppTheme.cornerSmall
                                    color: checkUpdatesMA.containsMouse ? AppTheme.winItemHover : AppTheme.winItemBg
                                    border.width: 1
                                    border.color: AppTheme.winBorder
                                    Behavior on color {
                                        ColorAnimation { duration: 80 }
                                    }
                                    Text {
                                        id: checkUpdatesLabel
                                        anchors.centerIn: parent
                                        text: qsTr("Check for updates")
                                        color: AppTheme.winText
                                        font.pixelSize: AppTheme.fontSizeCaption
                                        font.family: AppTheme.fontFamily
                                    }
                                    MouseArea {
                                        id: checkUpdatesMA
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                                Rectangle {
                                    objectName: "resetAllButton"
                                    width: resetAllLabel.implicitWidth + 28
                                    height: AppTheme.px(34)
                                    radius: AppTheme.cornerSmall
                                    color: resetAllMA.containsMouse ? "#18FF6B6B" : "transparent"
                                    border.width: 1
                                    border.color: "#30E05D5D"
                                    Behavior on color {
                                        ColorAnimation { duration: 80 }
                                    }
                                    Text {
                                        id: resetAllLabel
                                        anchors.centerIn: parent
                                        text: qsTr("Reset all settings")
                                        color: "#E05D5D"
                                        font.pixelSize: AppTheme.fontSizeCaption
                                        font.family: AppTheme.fontFamily
                                    }
                                    MouseArea {
                                        id: resetAllMA
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: root.resetConfirmVisible = true
                                    }
                                }
                            }
                        }
                    }

                    // 1 to 5: Spotlight, Drawing, Click Effects, Keystrokes, Capture. Loaded by URL, at once, because
                    // the pages use this document's rows and controls: naming their types here would be a cycle.
                    Loader { source: "WinSpotlightPage.qml" }
                    Loader { source: "WinDrawingPage.qml"; onLoaded: item.panel = root }
                    Loader { source: "WinClickEffectsPage.qml" }
                    Loader { source: "WinKeystrokesPage.qml" }
                    Loader { source: "WinCapturePage.qml"; onLoaded: item.panel = root }
                    // 6 to 8: Hotkeys, Displays, Portal access (the last one shows on Linux only), loaded the same way
                    Loader { source: "WinHotkeysPage.qml"; onLoaded: item.panel = root }
                    Loader { source: "WinDisplaysPage.qml" }
                    Loader { source: "WinPortalPage.qml" }
                }
            }
        }
    }

    // ---- Language picker: the more button of the language row and its searchable list

    component LanguagePickerButton: Rectangle {
        id: langKebabBtn
        objectName: "langKebabBtn"
        width: AppTheme.px(26)
        height: AppTheme.px(26)
        radius: AppTheme.px(6)
        color: langPickerPopup.visible ? AppTheme.winItemActive : "transparent"
        border.width: 1
        border.color: AppTheme.winBorder

        Text {
            anchors.centerIn: parent
            text: "⋮"
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: langPickerPopup.open()
        }

        Popup {
            id: langPickerPopup
            objectName: "langPickerPopup"

            property string searchQuery: ""
            readonly property var langList: settingsManager.availableLanguages()
            readonly property var filteredList: {
                const q = searchQuery.toLowerCase().trim()
                if (q === "")
                    return langList
                return langList.filter(entry => entry.nativeName.toLowerCase().indexOf(q) >= 0
                                       || entry.englishName.toLowerCase().indexOf(q) >= 0
                                       || entry.code.toLowerCase().indexOf(q) >= 0)
            }

            x: langKebabBtn.width - width
            y: -height - AppTheme.px(6)
            width: AppTheme.px(264)
            height: contentItem.implicitHeight
            padding: 0
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

            onOpened: {
                langSearchField.text = ""
                searchQuery = ""
                langSearchField.forceActiveFocus()
            }

            background: Rectangle {
                color: AppTheme.winPopupBg
                radius: AppTheme.px(10)
                border.width: 1
                border.color: AppTheme.winBorder
            }

            contentItem: Column {
                width: AppTheme.px(264)
                spacing: 0

                Item {
                    width: parent.width
                    height: AppTheme.px(40)
                    Text {
                        x: AppTheme.px(12)
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Select language")
                        color: AppTheme.winText
                        font.pixelSize: AppTheme.fontSizeBody
                        font.family: AppTheme.fontFamily
                        font.weight: Font.Medium
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: AppTheme.winBorder
                    opacity: 0.5
                }
                Item {
                    width: parent.width
                    height: AppTheme.px(46)
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: AppTheme.px(8)
                        anchors.verticalCenter: parent.verticalCenter
                        height: AppTheme.px(30)
                        radius: AppTheme.px(6)
                        color: AppTheme.winCard
                        border.width: 1
                        border.color: AppTheme.winBorder
                        TextField {
                            id: langSearchField
                            objectName: "langSearchField"
                            anchors.fill: parent
                            anchors.leftMargin: AppTheme.px(10)
                            anchors.rightMargin: AppTheme.px(10)
                            background: null
                            placeholderText: qsTr("Search…")
                            placeholderTextColor: AppTheme.winTextDim
                            color: AppTheme.winText
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.family: AppTheme.fontFamily
                            onTextChanged: langPickerPopup.searchQuery = text
                        }
                    }
                }
                ListView {
                    id: langListView
                    objectName: "langListView"
                    width: parent.width
                    height: AppTheme.px(210)
                    clip: true
                    model: langPickerPopup.filteredList
                    ScrollBar.vertical: ScrollBar {}
                    delegate: Item {
                        id: langItem
                        required property var modelData
                        readonly property var ld: modelData
                        readonly property bool isActive: settingsManager.language === ld.code
                        readonly property bool isSupported: ld.supported
                        objectName: "langItem_" + ld.code
                        width: ListView.view.width
                        height: AppTheme.px(44)

                        Rectangle {
                            objectName: "langItemBg"
                            anchors.fill: parent
                            anchors.leftMargin: AppTheme.px(4)
                            anchors.rightMargin: AppTheme.px(4)
                            radius: AppTheme.px(6)
                            color: langItem.isActive ? "#1AF4A65A"
                                                     : (langItemMA.containsMouse && langItem.isSupported)
                                                       ? "#0DFFFFFF" : "transparent"
                        }
                        Column {
                            x: AppTheme.px(12)
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: AppTheme.px(2)
                            Text {
                                objectName: "langNativeName"
                                text: langItem.ld.nativeName
                                color: langItem.isActive ? AppTheme.accent
                                                         : langItem.isSupported ? AppTheme.winText : AppTheme.winTextDim
                                opacity: langItem.isSupported ? 1.0 : 0.4
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.family: AppTheme.fontFamily
                                font.weight: langItem.isActive ? Font.Medium : Font.Normal
                            }
                            Text {
                                text: langItem.ld.englishName
                                color: AppTheme.winTextDim
                                opacity: langItem.isSupported ? 0.65 : 0.3
                                font.pixelSize: AppTheme.px(10)
                                font.family: AppTheme.fontFamily
                            }
                        }
                        Text {
                            objectName: "langCheck"
                            anchors.right: parent.right
                            anchors.rightMargin: AppTheme.px(12)
                            anchors.verticalCenter: parent.verticalCenter
                            visible: langItem.isActive
                            text: "✓"
                            color: AppTheme.accent
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.family: AppTheme.fontFamily
                            font.bold: true
                        }
                        Text {
                            objectName: "langSoon"
                            anchors.right: parent.right
                            anchors.rightMargin: AppTheme.px(12)
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !langItem.isSupported
                            text: qsTr("Soon")
                            color: AppTheme.winTextDim
                            opacity: 0.45
                            font.pixelSize: AppTheme.px(10)
                            font.family: AppTheme.fontFamily
                        }
                        MouseArea {
                            id: langItemMA
                            objectName: "langItemMA"
                            anchors.fill: parent
                            enabled: langItem.isSupported
                            hoverEnabled: true
                            cursorShape: langItem.isSupported ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: {
                                settingsManager.setLanguage(langItem.ld.code)
                                langPickerPopup.close()
                            }
                        }
                    }
                }
                Item {
                    width: 1
                    height: AppTheme.px(6)
                }
            }
        }
    }

    // ---- Reset-all confirmation

    Rectangle {
        id: resetConfirmOverlay
        objectName: "resetConfirmOverlay"
        anchors.fill: parent
        z: 999
        color: "#72000000"
        visible: root.resetConfirmVisible
        onVisibleChanged: {
            if (visible)
                Qt.callLater(() => resetConfirmFocus.forceActiveFocus())
        }

        MouseArea {
            objectName: "resetOutsideArea"
            anchors.fill: parent
            onClicked: root.resetConfirmVisible = false
        }

        FocusScope {
            id: resetConfirmFocus
            objectName: "resetConfirmFocus"
            anchors.centerIn: parent
            width: AppTheme.px(380)
            height: resetConfirmCard.height
            focus: resetConfirmOverlay.visible

            Keys.onPressed: event => {
                if (event.key === Qt.Key_Escape) {
                    root.resetConfirmVisible = false
                    event.accepted = true
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    root.performResetAllSettings()
                    event.accepted = true
                }
            }

            // The card keeps its dark look in the light theme.
            Rectangle {
                id: resetConfirmCard
                objectName: "resetConfirmCard"
                width: parent.width
                height: resetConfirmCol.implicitHeight + AppTheme.px(48)
                radius: AppTheme.px(12)
                color: "#F51C1E26"
                border.width: 1
                border.color: "#1AFFFFFF"
                scale: resetConfirmOverlay.visible ? 1.0 : 0.92
                opacity: resetConfirmOverlay.visible ? 1.0 : 0.0
                Behavior on scale {
                    NumberAnimation { duration: 180; easing.type: Easing.OutBack }
                }
                Behavior on opacity {
                    NumberAnimation { duration: 140; easing.type: Easing.OutQuad }
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    onClicked: {}
                }

                Column {
                    id: resetConfirmCol
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: AppTheme.px(24)
                    spacing: AppTheme.px(16)

                    Row {
                        width: parent.width
                        spacing: AppTheme.px(14)

                        Rectangle {
                            width: AppTheme.px(36)
                            height: AppTheme.px(36)
                            radius: AppTheme.px(9)
                            color: "#33F4C24A"
                            Rectangle {
                                anchors.centerIn: parent
                                width: AppTheme.px(18)
                                height: AppTheme.px(18)
                                radius: width / 2
                                color: "transparent"
                                border.color: AppTheme.yellow
                                border.width: 1.6
                                Text {
                                    anchors.centerIn: parent
                                    anchors.verticalCenterOffset: -1
                                    text: "!"
                                    color: AppTheme.yellow
                                    font.pixelSize: AppTheme.px(12)
                                    font.bold: true
                                    font.family: AppTheme.fontFamily
                                }
                            }
                        }

                        Column {
                            width: parent.width - AppTheme.px(50)
                            spacing: AppTheme.px(5)
                            Text {
                                text: qsTr("Reset all settings?")
                                color: AppTheme.text
                                font.pixelSize: AppTheme.px(15)
                                font.bold: true
                                font.family: AppTheme.fontFamily
                            }
                            Text {
                                width: parent.width
                                text: qsTr("This will restore app preferences, display layout, capture options, recording options, and hotkeys to defaults. Whether you have completed the welcome stays as it is.")
                                color: AppTheme.textDim
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.family: AppTheme.fontFamily
                                wrapMode: Text.WordWrap
                                lineHeightMode: Text.ProportionalHeight
                                lineHeight: 1.5
                            }
                        }
                    }

                    Column {
                        width: parent.width
                        spacing: AppTheme.px(12)

                        Row {
                            anchors.right: parent.right
                            spacing: AppTheme.px(10)

                            Rectangle {
                                objectName: "resetCancelButton"
                                width: resetCancelLabel.implicitWidth + AppTheme.px(32)
                                height: AppTheme.px(34)
                                radius: AppTheme.px(8)
                                border.color: AppTheme.borderHi
                                border.width: 1
                                color: resetCancelMA.pressed ? "#20FFFFFF"
                                                             : resetCancelMA.containsMouse ? "#12FFFFFF" : "transparent"
                                Behavior on color {
                                    ColorAnimation { duration: 80 }
                                }
                                Text {
                                    id: resetCancelLabel
                                    objectName: "resetCancelLabel"
                                    anchors.centerIn: parent
                                    text: qsTr("Cancel")
                                    color: AppTheme.text
                                    font.pixelSize: AppTheme.fontSizeBody
                                    font.weight: Font.Medium
                                    font.family: AppTheme.fontFamily
                                }
                                MouseArea {
                                    id: resetCancelMA
                                    objectName: "resetCancelMA"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: root.resetConfirmVisible = false
                                }
                            }

                            Rectangle {
                                objectName: "resetConfirmButton"
                                width: resetConfirmLabel.implicitWidth + AppTheme.px(32)
                                height: AppTheme.px(34)
                                radius: AppTheme.px(8)
                                color: resetConfirmMA.pressed ? "#D8A92F"
                                                              : resetConfirmMA.containsMouse ? "#FFD568" : AppTheme.yellow
                                Behavior on color {
                                    ColorAnimation { duration: 80 }
                                }
                                Text {
                                    id: resetConfirmLabel
                                    objectName: "resetConfirmLabel"
                                    anchors.centerIn: parent
                                    text: qsTr("Reset settings")
                                    color: "#101418"
                                    font.pixelSize: AppTheme.fontSizeBody
                                    font.weight: Font.DemiBold
                                    font.family: AppTheme.fontFamily
                                }
                                MouseArea {
                                    id: resetConfirmMA
                                    objectName: "resetConfirmMA"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: root.performResetAllSettings()
                                }
                            }
                        }

                        Text {
                            objectName: "resetHint"
                            anchors.right: parent.right
                            text: qsTr("Esc to cancel · Enter to confirm")
                            color: AppTheme.textMute
                            font.pixelSize: AppTheme.px(10.5)
                            font.family: AppTheme.monoFamily
                        }
                    }
                }
            }
        }
    }

    // ---- Hotkey capture overlay

    Rectangle {
        id: hotkeyCaptureOverlay
        objectName: "hotkeyCaptureOverlay"
        anchors.fill: parent
        z: 1000
        color: "#72000000"
        visible: root.hotkeyCaptureAction !== ""
        // Shown again after the panel was hidden with the overlay open: the keys must reach it again.
        onVisibleChanged: {
            if (visible)
                Qt.callLater(() => hotkeyCaptureFocus.forceActiveFocus())
        }

        // The card takes no clicks of its own: a click anywhere but on its buttons closes like the dim area.
        MouseArea {
            objectName: "hotkeyCaptureDimArea"
            anchors.fill: parent
            onClicked: root.hotkeyCaptureAction = ""
        }

        FocusScope {
            id: hotkeyCaptureFocus
            objectName: "hotkeyCaptureFocus"
            anchors.centerIn: parent
            width: AppTheme.px(360)
            height: captureCard.height
            focus: hotkeyCaptureOverlay.visible

            Keys.onPressed: event => {
                if (event.key === Qt.Key_Escape && root.hotkeyCaptureValue === "Esc") {
                    root.hotkeyCaptureAction = ""
                    event.accepted = true
                    return
                }
                const sequence = root.sequenceFromEvent(event)
                if (sequence !== "")
                    root.hotkeyCaptureValue = sequence
                event.accepted = true
            }

            SettingCard {
                id: captureCard
                objectName: "captureCard"
                width: parent.width
                height: hotkeyCaptureCol.implicitHeight + AppTheme.px(36)

                Column {
                    id: hotkeyCaptureCol
                    objectName: "hotkeyCaptureCol"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: AppTheme.px(18)
                    spacing: AppTheme.px(14)

                    Text {
                        text: qsTr("Edit hotkey")
                        color: AppTheme.winText
                        font.pixelSize: AppTheme.fontSizeTitle
                        font.bold: true
                        font.family: AppTheme.fontFamily
                    }
                    Text {
                        objectName: "hotkeyCaptureLabelText"
                        width: parent.width
                        text: root.hotkeyCaptureLabel
                        color: AppTheme.winTextDim
                        font.pixelSize: AppTheme.fontSizeBody
                        font.family: AppTheme.fontFamily
                        wrapMode: Text.WordWrap
                    }
                    Rectangle {
                        width: parent.width
                        height: AppTheme.px(58)
                        radius: AppTheme.px(8)
                        color: AppTheme.winItemBg
                        border.color: "#24FFFFFF"
                        border.width: 1
                        Text {
                            objectName: "hotkeyCaptureValueText"
                            anchors.centerIn: parent
                            text: root.hotkeyCaptureValue === "" ? qsTr("Press shortcut")
                                                                 : root.displayShortcut(root.hotkeyCaptureValue)
                            color: root.hotkeyCaptureValue === "" ? AppTheme.winTextDim : AppTheme.winText
                            font.pixelSize: AppTheme.fontSizeHeader
                            font.weight: Font.DemiBold
                            font.family: AppTheme.monoFamily
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: AppTheme.px(10)

                        Rectangle {
                            objectName: "captureCancelButton"
                            width: AppTheme.px(76)
                            height: AppTheme.px(30)
                            radius: AppTheme.px(7)
                            color: cancelMA.containsMouse ? AppTheme.winItemBg : "transparent"
                            border.color: AppTheme.winItemHover
                            border.width: 1
                            Text {
                                anchors.centerIn: parent
                                text: qsTr("Cancel")
                                color: AppTheme.winText
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.family: AppTheme.fontFamily
                            }
                            MouseArea {
                                id: cancelMA
                                objectName: "cancelMA"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.hotkeyCaptureAction = ""
                            }
                        }
                        Rectangle {
                            objectName: "captureSaveButton"
                            width: AppTheme.px(76)
                            height: AppTheme.px(30)
                            radius: AppTheme.px(7)
                            color: saveMA.containsMouse ? Qt.lighter(AppTheme.accent, 1.12) : AppTheme.accent
                            Text {
                                anchors.centerIn: parent
                                text: qsTr("Save")
                                color: "#101418"
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.weight: Font.DemiBold
                                font.family: AppTheme.fontFamily
                            }
                            MouseArea {
                                id: saveMA
                                objectName: "saveMA"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    if (root.hotkeyCaptureValue !== "")
                                        settingsManager.setHotkeyForAction(root.hotkeyCaptureAction,
                                                                           root.hotkeyCaptureValue)
                                    root.hotkeyCaptureAction = ""
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
