import QtQuick
import QtQuick.Controls
import QuorvelApp

// The light macOS settings panel: a sidebar of sections and a content pane that holds exactly one page at a time.
// The heads-up window shows, hides and centres it; the panel only asks the controller to hide it.
Rectangle {
    id: root
    objectName: "settingsWindowMac"

    property int currentPage: 0

    readonly property color macBg: "#F7F7F8"
    readonly property color macSidebar: "#ECECF0"
    readonly property color macCard: "#FFFFFFFF"
    readonly property color macLine: "#1A000000"
    readonly property color macText: "#1D1D1F"
    readonly property color macSub: "#6E6E73"
    readonly property color macBlue: "#007AFF"

    readonly property var sections: [
        { id: "general", label: qsTr("General"), icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/settings.svg" },
        { id: "spotlight", label: qsTr("Spotlight"), icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/spotlight.svg" },
        { id: "drawing", label: qsTr("Drawing"), icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/pen.svg" },
        { id: "effects", label: qsTr("Click Effects"), icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/circle.svg" },
        { id: "keys", label: qsTr("Keystrokes"), icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/rectangle.svg" },
        { id: "permissions", label: qsTr("Permissions"), icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/info.svg" },
        { id: "hotkeys", label: qsTr("Hotkeys"), icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/arrow.svg" },
        { id: "displays", label: qsTr("Displays"), icon: "qrc:/qt/qml/QuorvelApp/src/assets/icons/clear.svg" }
    ]

    width: AppTheme.settingsWidth
    height: AppTheme.settingsHeight
    radius: AppTheme.px(18)
    color: macBg
    border.width: 1
    border.color: "#24000000"
    clip: true
    antialiasing: true

    function pageIndexForId(pageId) {
        for (let i = 0; i < sections.length; ++i) {
            if (sections[i].id === pageId)
                return i
        }
        return -1
    }

    // Labels are computed when the page that shows them is built; the revision counter is deliberately not read.
    function hotkeyLabel(actionId) {
        const binding = settingsManager.hotkeyForAction(actionId)
        if (!binding)
            return qsTr("Not assigned")
        return String(binding).replace("Ctrl", "Cmd").replace("Alt", "Option").replace("Win", "Cmd")
    }

    function currentPageComponent() {
        const section = sections[currentPage]
        switch (section ? section.id : "") {
        case "spotlight": return spotlightPage
        case "drawing": return drawingPage
        case "effects": return effectsPage
        case "keys": return keysPage
        case "permissions": return permissionsPage
        case "hotkeys": return hotkeysPage
        case "displays": return displaysPage
        default: return generalPage
        }
    }

    Connections {
        target: appController
        function onSettingsPageRequested(pageId) {
            const index = root.pageIndexForId(pageId)
            if (index >= 0)
                root.currentPage = index
        }
    }

    // ---- Controls the pages are built from. They show what the page binds and report input by signals. ----

    component MacTitle: Text {
        color: root.macText
        font.family: AppTheme.fontFamily
        font.pixelSize: AppTheme.px(24)
        font.weight: Font.DemiBold
    }

    component MacCaption: Text {
        color: root.macSub
        font.family: AppTheme.fontFamily
        font.pixelSize: AppTheme.fontSizeCaption
        wrapMode: Text.WordWrap
    }

    component MacCard: Rectangle {
        default property alias data: cardColumn.data
        color: root.macCard
        radius: AppTheme.px(10)
        border.width: 1
        border.color: root.macLine
        clip: true
        height: cardColumn.height

        Column {
            id: cardColumn
            width: parent.width
        }
    }

    component MacRow: Item {
        id: row
        property string label
        property string sub
        property bool last: false
        default property alias controls: slot.data

        width: parent ? parent.width : 0
        height: Math.max(AppTheme.px(58), labelColumn.height + AppTheme.px(22))

        Column {
            id: labelColumn
            x: AppTheme.px(18)
            anchors.verticalCenter: parent.verticalCenter
            width: AppTheme.px(250)
            spacing: AppTheme.px(3)

            Text {
                objectName: "rowLabel"
                width: parent.width
                text: row.label
                color: root.macText
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeBody
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            MacCaption {
                objectName: "rowCaption"
                width: parent.width
                text: row.sub
                visible: row.sub !== ""
            }
        }

        Item {
            id: slot
            objectName: "rowSlot"
            x: labelColumn.x + labelColumn.width + AppTheme.px(16)
            width: Math.max(0, row.width - x - AppTheme.px(18))
            height: AppTheme.px(28)
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            objectName: "rowSeparator"
            visible: !row.last
            x: AppTheme.px(18)
            width: row.width - x
            height: 1
            anchors.bottom: parent.bottom
            color: root.macLine
        }
    }

    component MacSwitch: Item {
        id: sw
        property bool checked: false
        signal toggled(bool value)

        width: AppTheme.px(44)
        height: AppTheme.px(26)

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: sw.checked ? "#34C759" : "#D1D1D6"
            Behavior on color { ColorAnimation { duration: AppTheme.durationFast } }
        }

        Rectangle {
            objectName: "knob"
            width: AppTheme.px(22)
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: sw.checked ? sw.width - width - AppTheme.px(2) : AppTheme.px(2)
            color: "white"
            border.width: 1
            border.color: "#18000000"
            Behavior on x { NumberAnimation { duration: AppTheme.durationFast; easing.type: Easing.OutQuad } }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton
            onClicked: sw.toggled(!sw.checked)
        }
    }

    component MacSlider: Item {
        id: slider
        property real value: 0
        property real from: 0
        property real to: 1
        property int decimals: 0
        property string suffix
        readonly property real frac: to > from ? Math.min(1, Math.max(0, (value - from) / (to - from))) : 0
        readonly property string displayValue: (decimals > 0 ? value.toFixed(decimals)
                                                             : String(Math.floor(value + 0.5))) + suffix
        signal moved(real value)

        width: parent ? parent.width : AppTheme.px(220)
        height: AppTheme.px(30)

        Item {
            id: track
            objectName: "track"
            width: Math.max(0, slider.width - readout.width - AppTheme.px(12))
            height: parent.height

            Rectangle {
                width: parent.width
                height: AppTheme.px(4)
                radius: height / 2
                anchors.verticalCenter: parent.verticalCenter
                color: "#D1D1D6"
            }

            Rectangle {
                objectName: "fill"
                width: track.width * slider.frac
                height: AppTheme.px(4)
                radius: height / 2
                anchors.verticalCenter: parent.verticalCenter
                color: root.macBlue
            }

            Rectangle {
                objectName: "knob"
                width: AppTheme.px(18)
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                x: Math.max(0, Math.min(track.width - width, track.width * slider.frac - width / 2))
                color: "white"
                border.width: 1
                border.color: "#22000000"
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.LeftButton
                preventStealing: true

                function report(px) {
                    const f = width > 0 ? Math.min(1, Math.max(0, px / width)) : 0
                    slider.moved(slider.from + f * (slider.to - slider.from))
                }

                onPressed: mouse => report(mouse.x)
                onPositionChanged: mouse => {
                    if (pressed)
                        report(mouse.x)
                }
            }
        }

        Text {
            id: readout
            objectName: "readout"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: AppTheme.px(54)
            horizontalAlignment: Text.AlignRight
            text: slider.displayValue
            color: root.macSub
            font.family: AppTheme.monoFamily
            font.pixelSize: AppTheme.fontSizeCaption
        }
    }

    component MacSegment: Row {
        id: segment
        property string value
        property var options: []
        signal selected(string value)

        spacing: AppTheme.px(4)

        Repeater {
            model: segment.options

            Rectangle {
                id: option
                required property var modelData
                readonly property bool isSelected: modelData.value === segment.value

                objectName: "option_" + modelData.value
                height: AppTheme.px(28)
                width: Math.max(optionLabel.implicitWidth + AppTheme.px(20), AppTheme.px(68))
                radius: AppTheme.px(7)
                color: isSelected ? "#FFFFFFFF" : "transparent"
                border.width: 1
                border.color: isSelected ? "#22000000" : "#00000000"

                Text {
                    id: optionLabel
                    anchors.centerIn: parent
                    text: option.modelData.label
                    color: option.isSelected ? root.macText : root.macSub
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.fontSizeCaption
                    font.weight: option.isSelected ? Font.DemiBold : Font.Normal
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    acceptedButtons: Qt.LeftButton
                    onClicked: segment.selected(option.modelData.value)
                }
            }
        }
    }

    component ColorSwatch: Rectangle {
        id: swatch
        property string value: "#F05D5D"
        property bool selected: false
        signal picked(string value)

        objectName: "swatch_" + value
        width: AppTheme.px(24)
        height: width
        radius: width / 2
        color: value
        border.width: selected ? 3 : 1
        border.color: selected ? root.macBlue : "#26000000"

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton
            onClicked: swatch.picked(swatch.value)
        }
    }

    component PermissionStatus: Row {
        id: status
        property bool granted: false
        property string kind

        anchors.right: parent ? parent.right : undefined
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: AppTheme.px(10)

        Text {
            objectName: "statusText"
            anchors.verticalCenter: parent.verticalCenter
            text: status.granted ? qsTr("Granted") : qsTr("Required")
            color: status.granted ? "#248A3D" : "#B25000"
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.fontSizeCaption
            font.weight: Font.DemiBold
        }

        Rectangle {
            objectName: "statusButton"
            width: AppTheme.px(104)
            height: AppTheme.px(28)
            radius: AppTheme.px(7)
            color: status.granted ? "#FFFFFFFF" : root.macBlue
            border.width: 1
            border.color: status.granted ? root.macLine : "#00000000"

            // Elides rather than spilling past the button's fixed width in a long translation.
            Text {
                objectName: "statusButtonText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - AppTheme.px(12))
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: status.granted ? qsTr("Open") : qsTr("Open Settings")
                color: status.granted ? root.macText : "white"
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeCaption
                font.weight: Font.DemiBold
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.LeftButton
                onClicked: {
                    // The permission service exists only on macOS.
                    if (!macPermissions)
                        return
                    if (status.kind === "screen")
                        macPermissions.openScreenRecordingSettings()
                    else if (status.kind === "accessibility")
                        macPermissions.openAccessibilitySettings()
                    else
                        macPermissions.openInputMonitoringSettings()
                }
            }
        }
    }

    // The frame every page shares: a vertically scrolling column with the title and one card.
    component MacPage: Flickable {
        id: page
        property string title
        default property alias cards: pageColumn.data

        contentWidth: width
        contentHeight: pageColumn.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: pageColumn
            width: page.width
            spacing: AppTheme.px(16)

            MacTitle {
                objectName: "pageTitle"
                text: page.title
            }
        }
    }

    // ---- Input guard: whatever no control takes stops here, so it never reaches the backdrop behind. ----

    MouseArea {
        objectName: "inputGuard"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: {}
        onWheel: {}
    }

    Row {
        anchors.fill: parent

        Rectangle {
            id: sidebarPane
            objectName: "sidebarPane"
            width: AppTheme.sidebarWidth
            height: parent.height
            radius: root.radius
            color: root.macSidebar
            border.width: 1
            border.color: "#12000000"
            antialiasing: true

            // Squares the right corners, so the sidebar is rounded on the left only.
            Rectangle {
                anchors.right: parent.right
                width: parent.radius
                height: parent.height
                color: root.macSidebar
            }

            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: "#12000000"
            }

            Column {
                id: navList
                objectName: "navList"
                anchors.top: traffic.bottom
                anchors.topMargin: AppTheme.px(18)
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: AppTheme.px(10)
                anchors.rightMargin: AppTheme.px(10)
                spacing: AppTheme.px(3)

                Repeater {
                    model: root.sections

                    Rectangle {
                        id: navRow
                        required property var modelData
                        required property int index
                        readonly property bool selected: index === root.currentPage

                        objectName: "nav_" + modelData.id
                        width: navList.width
                        height: AppTheme.px(36)
                        radius: AppTheme.px(8)
                        color: selected ? "#FFFFFFFF" : navMouse.containsMouse ? "#16000000" : "transparent"

                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: AppTheme.px(10)
                            anchors.rightMargin: AppTheme.px(10)
                            spacing: AppTheme.px(10)

                            // Draws the tinted icon only; the row's mouse area above takes the input.
                            ToolButton {
                                anchors.verticalCenter: parent.verticalCenter
                                width: AppTheme.px(17)
                                height: AppTheme.px(17)
                                padding: 0
                                background: null
                                focusPolicy: Qt.NoFocus
                                hoverEnabled: false
                                opacity: 1
                                icon.source: navRow.modelData.icon
                                icon.width: AppTheme.px(17)
                                icon.height: AppTheme.px(17)
                                icon.color: navRow.selected ? root.macText : root.macSub
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: navRow.modelData.label
                                color: root.macText
                                font.family: AppTheme.fontFamily
                                font.pixelSize: AppTheme.fontSizeBody
                                font.weight: navRow.selected ? Font.DemiBold : Font.Normal
                                maximumLineCount: 1
                            }
                        }

                        MouseArea {
                            id: navMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.currentPage = navRow.index
                        }
                    }
                }
            }

            MouseArea {
                objectName: "sidebarDragStrip"
                z: 1
                width: parent.width
                height: AppTheme.px(48)
                drag.target: root
            }

            Row {
                id: traffic
                objectName: "traffic"
                z: 2
                x: AppTheme.px(16)
                y: AppTheme.px(14)
                spacing: AppTheme.px(8)

                Repeater {
                    model: [
                        { fill: "#FF5F57", glyph: "x", closes: true },
                        { fill: "#FFBD2E", glyph: "-", closes: false },
                        { fill: "#28C840", glyph: "+", closes: false }
                    ]

                    Rectangle {
                        id: light
                        required property var modelData
                        required property int index

                        objectName: "traffic" + index
                        width: AppTheme.px(12)
                        height: width
                        radius: width / 2
                        color: modelData.fill
                        border.width: 1
                        border.color: "#18000000"
                        opacity: lightMouse.containsMouse ? 1 : 0.82

                        Text {
                            objectName: "glyph"
                            anchors.centerIn: parent
                            visible: lightMouse.containsMouse
                            text: light.modelData.glyph
                            color: "#7A000000"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: AppTheme.px(8)
                            font.bold: true
                        }

                        MouseArea {
                            id: lightMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: light.modelData.closes ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: {
                                if (light.modelData.closes)
                                    appController.hideSettings()
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: contentPane
            objectName: "contentPane"
            width: root.width - AppTheme.sidebarWidth
            height: parent.height
            radius: root.radius
            color: root.macBg
            antialiasing: true

            // Squares the left corners against the sidebar.
            Rectangle {
                width: parent.radius
                height: parent.height
                color: root.macBg
            }

            MouseArea {
                objectName: "contentDragStrip"
                width: parent.width
                height: AppTheme.px(48)
                drag.target: root
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: AppTheme.px(16)
                text: qsTr("Quorvel Settings")
                color: root.macSub
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeCaption
                font.weight: Font.DemiBold
            }

            Loader {
                id: pageHost
                objectName: "pageHost"
                anchors.fill: parent
                anchors.leftMargin: AppTheme.px(34)
                anchors.rightMargin: AppTheme.px(34)
                anchors.topMargin: AppTheme.px(64)
                anchors.bottomMargin: AppTheme.px(28)
                asynchronous: false
                sourceComponent: root.currentPageComponent()
            }
        }
    }

    // ---- Pages ----

    Component {
        id: generalPage

        MacPage {
            objectName: "generalPage"
            title: qsTr("General")

            MacCard {
                width: parent.width

                MacRow {
                    label: qsTr("Interface scale")
                    sub: qsTr("Scale Quorvel controls without changing annotation coordinates.")
                    MacSlider {
                        objectName: "uiScaleSlider"
                        from: 0.85
                        to: 1.35
                        decimals: 2
                        value: settingsManager.uiScale
                        onMoved: value => settingsManager.setUiScale(value)
                    }
                }

                MacRow {
                    label: qsTr("Language")
                    sub: qsTr("Current localization")
                    Text {
                        objectName: "languageText"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: settingsManager.language
                        color: root.macSub
                        font.family: AppTheme.fontFamily
                        font.pixelSize: AppTheme.fontSizeBody
                    }
                }

                MacRow {
                    label: qsTr("Confirm before quit")
                    MacSwitch {
                        objectName: "confirmQuitSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: settingsManager.confirmQuit
                        onToggled: value => settingsManager.setConfirmQuit(value)
                    }
                }

                MacRow {
                    label: qsTr("Clear annotations when paused")
                    last: true
                    MacSwitch {
                        objectName: "clearOnPauseSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: settingsManager.clearOnPause
                        onToggled: value => settingsManager.setClearOnPause(value)
                    }
                }
            }
        }
    }

    Component {
        id: spotlightPage

        MacPage {
            objectName: "spotlightPage"
            title: qsTr("Spotlight")

            MacCard {
                width: parent.width

                MacRow {
                    label: qsTr("Radius")
                    MacSlider {
                        objectName: "radiusSlider"
                        from: 80
                        to: 420
                        suffix: " px"
                        value: settingsManager.spotlightRadius
                        onMoved: value => settingsManager.setSpotlightRadius(Math.round(value))
                    }
                }

                MacRow {
                    label: qsTr("Darkness")
                    MacSlider {
                        objectName: "darknessSlider"
                        from: 0.25
                        to: 0.85
                        decimals: 2
                        value: settingsManager.darknessOpacity
                        onMoved: value => settingsManager.setDarknessOpacity(value)
                    }
                }

                MacRow {
                    label: qsTr("Edge blur")
                    MacSlider {
                        objectName: "edgeBlurSlider"
                        from: 0
                        to: 120
                        suffix: " px"
                        value: settingsManager.edgeBlur
                        onMoved: value => settingsManager.setEdgeBlur(Math.round(value))
                    }
                }

                MacRow {
                    label: qsTr("Smooth tracking")
                    MacSwitch {
                        objectName: "smoothTrackingSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: settingsManager.spotlightSmoothTracking
                        onToggled: value => settingsManager.setSpotlightSmoothTracking(value)
                    }
                }

                MacRow {
                    label: qsTr("Hide while typing")
                    last: true
                    MacSwitch {
                        objectName: "hideWhileTypingSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: settingsManager.hideSpotlightWhileTyping
                        onToggled: value => settingsManager.setHideSpotlightWhileTyping(value)
                    }
                }
            }
        }
    }

    Component {
        id: drawingPage

        MacPage {
            objectName: "drawingPage"
            title: qsTr("Drawing")

            MacCard {
                width: parent.width

                MacRow {
                    label: qsTr("Default tool")
                    MacSegment {
                        objectName: "toolSegment"
                        value: settingsManager.defaultDrawingTool
                        options: [
                            { label: qsTr("Pen"), value: "pen" },
                            { label: qsTr("Arrow"), value: "arrow" },
                            { label: qsTr("Rect"), value: "rectangle" },
                            { label: qsTr("Ellipse"), value: "circle" },
                            { label: qsTr("Highlight"), value: "highlighter" }
                        ]
                        onSelected: value => settingsManager.setDefaultDrawingTool(value)
                    }
                }

                MacRow {
                    label: qsTr("Brush size")
                    MacSlider {
                        objectName: "brushSizeSlider"
                        from: 2
                        to: 24
                        suffix: " px"
                        value: settingsManager.brushSize
                        onMoved: value => settingsManager.setBrushSize(Math.round(value))
                    }
                }

                // The store keeps four smoothing levels (none to high); the slider spans exactly those levels, so
                // every part of its track selects one.
                MacRow {
                    label: qsTr("Stroke smoothing")
                    MacSlider {
                        objectName: "smoothingSlider"
                        from: 0
                        to: 3
                        value: settingsManager.strokeSmoothing
                        onMoved: value => settingsManager.setStrokeSmoothing(Math.round(value))
                    }
                }

                MacRow {
                    label: qsTr("Default color")
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AppTheme.px(8)

                        Repeater {
                            model: ["#F05D5D", "#F4C24A", "#5EC27A", "#5DA8F0", "#C57BE0", "#FFFFFF"]

                            ColorSwatch {
                                required property string modelData
                                value: modelData
                                selected: String(settingsManager.defaultDrawingColor).toLowerCase()
                                          === modelData.toLowerCase()
                                onPicked: value => settingsManager.setDefaultDrawingColor(value)
                            }
                        }
                    }
                }

                MacRow {
                    label: qsTr("Show toolbar while drawing")
                    MacSwitch {
                        objectName: "toolbarWhileDrawingSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: settingsManager.showToolbarWhileDrawing
                        onToggled: value => settingsManager.setShowToolbarWhileDrawing(value)
                    }
                }

                MacRow {
                    label: qsTr("Undo and redo")
                    last: true
                    MacSwitch {
                        objectName: "undoRedoSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: settingsManager.undoRedoEnabled
                        onToggled: value => settingsManager.setUndoRedoEnabled(value)
                    }
                }
            }
        }
    }

    Component {
        id: effectsPage

        MacPage {
            objectName: "effectsPage"
            title: qsTr("Click Effects")

            MacCard {
                width: parent.width

                MacRow {
                    label: qsTr("Show click ripple")
                    MacSwitch {
                        objectName: "clickRippleSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: settingsManager.clickRippleEnabled
                        onToggled: value => settingsManager.setClickRippleEnabled(value)
                    }
                }

                MacRow {
                    label: qsTr("Ripple size")
                    MacSlider {
                        objectName: "rippleSizeSlider"
                        from: 24
                        to: 120
                        suffix: " px"
                        value: settingsManager.rippleSize
                        onMoved: value => settingsManager.setRippleSize(Math.round(value))
                    }
                }

                MacRow {
                    label: qsTr("Ripple duration")
                    MacSlider {
                        objectName: "rippleDurationSlider"
                        from: 150
                        to: 900
                        suffix: " ms"
                        value: settingsManager.rippleDuration
                        onMoved: value => settingsManager.setRippleDuration(Math.round(value))
                    }
                }

                MacRow {
                    label: qsTr("Show during recording")
                    last: true
                    MacSwitch {
                        objectName: "clicksDuringRecordingSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: settingsManager.showClicksDuringRecording
                        onToggled: value => settingsManager.setShowClicksDuringRecording(value)
                    }
                }
            }
        }
    }

    Component {
        id: keysPage

        MacPage {
            id: keys
            objectName: "keysPage"
            title: qsTr("Keystrokes")

            // Each row: label, switch name, the store's property and its setter.
            readonly property var switchRows: [
                { label: qsTr("Enable keystroke HUD"), name: "keystrokesSwitch", property: "keystrokesEnabled",
                  setter: "setKeystrokesEnabled" },
                { label: qsTr("Modifier keys"), name: "modifierKeysSwitch", property: "showModifierKeys",
                  setter: "setShowModifierKeys" },
                { label: qsTr("Function keys"), name: "functionKeysSwitch", property: "showFunctionKeys",
                  setter: "setShowFunctionKeys" },
                { label: qsTr("Navigation keys"), name: "navigationKeysSwitch", property: "showNavigationKeys",
                  setter: "setShowNavigationKeys" },
                { label: qsTr("Alpha numeric keys"), name: "alphaNumericKeysSwitch",
                  property: "showAlphaNumericKeys", setter: "setShowAlphaNumericKeys" },
                { label: qsTr("Password fields privacy"), name: "passwordPrivacySwitch",
                  property: "muteKeystrokesInPasswordFields", setter: "setMuteKeystrokesInPasswordFields" }
            ]

            MacCard {
                width: parent.width

                Repeater {
                    model: keys.switchRows

                    MacRow {
                        id: keyRow
                        required property var modelData
                        label: modelData.label
                        MacSwitch {
                            objectName: keyRow.modelData.name
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            checked: settingsManager[keyRow.modelData.property]
                            onToggled: value => settingsManager[keyRow.modelData.setter](value)
                        }
                    }
                }

                MacRow {
                    label: qsTr("Fade delay")
                    last: true
                    MacSlider {
                        objectName: "fadeDelaySlider"
                        from: 500
                        to: 5000
                        suffix: " ms"
                        value: settingsManager.keystrokeFadeMs
                        onMoved: value => settingsManager.setKeystrokeFadeMs(Math.round(value))
                    }
                }
            }
        }
    }

    Component {
        id: permissionsPage

        MacPage {
            objectName: "permissionsPage"
            title: qsTr("Permissions")

            MacCaption {
                objectName: "permissionsCaption"
                width: parent.width
                text: qsTr("macOS requires explicit permission for screen capture, global control, and optional "
                           + "keystroke display.")
            }

            MacCard {
                width: parent.width

                // The service exists only on macOS; without it every permission reads as missing.
                MacRow {
                    label: qsTr("Screen Recording")
                    sub: qsTr("Required for capture, recording, and reliable overlay behavior across apps.")
                    PermissionStatus {
                        objectName: "screenStatus"
                        kind: "screen"
                        granted: macPermissions ? macPermissions.screenRecordingGranted : false
                    }
                }

                MacRow {
                    label: qsTr("Accessibility")
                    sub: qsTr("Required for global shortcuts, toolbar control, and click visualization.")
                    PermissionStatus {
                        objectName: "accessibilityStatus"
                        kind: "accessibility"
                        granted: macPermissions ? macPermissions.accessibilityGranted : false
                    }
                }

                MacRow {
                    label: qsTr("Input Monitoring")
                    sub: qsTr("Optional. Required only when keystroke display is enabled.")
                    PermissionStatus {
                        objectName: "inputStatus"
                        kind: "input"
                        granted: macPermissions ? macPermissions.inputMonitoringGranted : false
                    }
                }

                MacRow {
                    label: qsTr("Refresh status")
                    sub: qsTr("Use after changing permissions in System Settings.")
                    last: true
                    Rectangle {
                        objectName: "refreshButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: AppTheme.px(92)
                        height: AppTheme.px(28)
                        radius: AppTheme.px(7)
                        color: "#FFFFFFFF"
                        border.width: 1
                        border.color: root.macLine

                        Text {
                            anchors.centerIn: parent
                            text: qsTr("Refresh")
                            color: root.macText
                            font.family: AppTheme.fontFamily
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.weight: Font.DemiBold
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            acceptedButtons: Qt.LeftButton
                            onClicked: {
                                if (macPermissions)
                                    macPermissions.refresh()
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "restartNote"
                width: parent.width
                height: AppTheme.px(76)
                radius: AppTheme.px(10)
                color: "#140A84FF"

                Row {
                    anchors.fill: parent
                    anchors.margins: AppTheme.px(14)
                    spacing: AppTheme.px(10)

                    Rectangle {
                        width: AppTheme.px(18)
                        height: width
                        radius: width / 2
                        color: root.macBlue

                        Text {
                            anchors.centerIn: parent
                            text: "i"
                            color: "white"
                            font.family: AppTheme.fontFamily
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.bold: true
                        }
                    }

                    Text {
                        width: parent.width - AppTheme.px(28)
                        text: qsTr("After granting Screen Recording or Input Monitoring, quit and reopen Quorvel if "
                                   + "macOS still reports the permission as missing.")
                        color: "#0A52A8"
                        font.family: AppTheme.fontFamily
                        font.pixelSize: AppTheme.fontSizeCaption
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    Component {
        id: hotkeysPage

        MacPage {
            id: hotkeys
            objectName: "hotkeysPage"
            title: qsTr("Hotkeys")

            readonly property var entries: [
                { label: qsTr("Open settings"), action: "openSettings" },
                { label: qsTr("Cursor mode"), action: "cursor" },
                { label: qsTr("Spotlight"), action: "spotlight" },
                { label: qsTr("Pen"), action: "pen" },
                { label: qsTr("Arrow"), action: "arrow" },
                { label: qsTr("Rectangle"), action: "rectangle" },
                { label: qsTr("Clear annotations"), action: "clear" },
                { label: qsTr("Quit"), action: "quit" }
            ]

            MacCard {
                width: parent.width

                Repeater {
                    model: hotkeys.entries

                    MacRow {
                        id: hotkeyRow
                        required property var modelData
                        required property int index
                        label: modelData.label
                        last: index === hotkeys.entries.length - 1

                        // Computed once when the page is built: the next visit shows the bindings of that moment.
                        Text {
                            objectName: "hotkey_" + hotkeyRow.modelData.action
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.hotkeyLabel(hotkeyRow.modelData.action)
                            color: root.macSub
                            font.family: AppTheme.monoFamily
                            font.pixelSize: AppTheme.fontSizeCaption
                        }
                    }
                }
            }
        }
    }

    Component {
        id: displaysPage

        MacPage {
            objectName: "displaysPage"
            title: qsTr("Displays")

            MacCard {
                objectName: "displaysCard"
                width: parent.width

                Repeater {
                    id: displayRows
                    model: displayManager.displays

                    MacRow {
                        id: displayRow
                        required property var modelData
                        required property int index
                        objectName: "display_" + modelData.id
                        label: modelData.displayName
                        sub: modelData.resolution + "  /  " + modelData.scalePercent
                        last: index === displayRows.count - 1

                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: AppTheme.px(12)

                            Text {
                                objectName: "roleText"
                                anchors.verticalCenter: parent.verticalCenter
                                text: displayRow.modelData.isControl ? qsTr("Control") : qsTr("Use")
                                color: displayRow.modelData.isControl ? root.macBlue : root.macSub
                                font.family: AppTheme.fontFamily
                                font.pixelSize: AppTheme.fontSizeCaption
                            }

                            MacSwitch {
                                objectName: "enabledSwitch"
                                anchors.verticalCenter: parent.verticalCenter
                                checked: displayRow.modelData.enabled
                                onToggled: value => displayManager.setDisplayEnabled(displayRow.modelData.id, value)
                            }

                            Rectangle {
                                objectName: "controlButton"
                                anchors.verticalCenter: parent.verticalCenter
                                width: AppTheme.px(70)
                                height: AppTheme.px(28)
                                radius: AppTheme.px(7)
                                color: displayRow.modelData.isControl ? "#18007AFF" : "#FFFFFFFF"
                                border.width: 1
                                border.color: displayRow.modelData.isControl ? root.macBlue : root.macLine

                                Text {
                                    anchors.centerIn: parent
                                    text: qsTr("Primary")
                                    color: displayRow.modelData.isControl ? root.macBlue : root.macSub
                                    font.family: AppTheme.fontFamily
                                    font.pixelSize: AppTheme.fontSizeCaption
                                }

                                // A display that takes no part in the overlay cannot carry the controls: the
                                // button looks the same but takes no clicks until the display is turned on.
                                MouseArea {
                                    objectName: "controlButtonArea"
                                    anchors.fill: parent
                                    enabled: displayRow.modelData.enabled
                                    cursorShape: Qt.PointingHandCursor
                                    acceptedButtons: Qt.LeftButton
                                    onClicked: displayManager.setControlDisplay(displayRow.modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
