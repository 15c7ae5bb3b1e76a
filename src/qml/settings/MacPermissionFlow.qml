import QtQuick
import QuorvelApp

// The card that asks for the macOS privacy permissions the overlay needs. The heads-up window decides when it shows
// and what its two signals mean; the card only reads and drives the permission service, which is null wherever it
// is not built.
Rectangle {
    id: card
    objectName: "macPermissionFlow"

    property bool dismissed: false
    signal skipped()
    signal setupStarted()

    function rowState(kind) {
        if (!macPermissions)
            return false
        if (kind === "screen")
            return macPermissions.screenRecordingGranted
        if (kind === "accessibility")
            return macPermissions.accessibilityGranted
        return macPermissions.inputMonitoringGranted
    }

    function requestPermission(kind) {
        if (!macPermissions)
            return
        // Announced first: the host dismisses the card before macOS puts its own prompt up.
        setupStarted()
        if (kind === "screen")
            macPermissions.requestScreenRecording()
        else if (kind === "accessibility")
            macPermissions.requestAccessibility()
        else
            macPermissions.requestInputMonitoring()
    }

    width: AppTheme.px(720)
    height: AppTheme.px(520)
    radius: AppTheme.px(14)
    color: "#F5F5F7"
    border.width: 1
    border.color: "#14000000"
    clip: true

    component PermissionRow: Rectangle {
        id: row
        property string kind
        property string label
        property string sub
        property bool required: true
        readonly property bool granted: card.rowState(kind)

        objectName: "permissionRow_" + kind
        width: parent ? parent.width : 0
        height: AppTheme.px(72)
        radius: AppTheme.px(10)
        color: "white"
        border.width: 1
        border.color: "#10000000"

        Rectangle {
            objectName: "badge"
            x: AppTheme.px(16)
            anchors.verticalCenter: parent.verticalCenter
            width: AppTheme.px(30)
            height: width
            radius: AppTheme.px(8)
            color: row.granted ? "#34C759" : "#14000000"

            Text {
                objectName: "badgeSymbol"
                anchors.centerIn: parent
                text: row.granted ? "✓" : "!"
                color: row.granted ? "white" : "#6E6E73"
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.px(16)
                font.weight: Font.DemiBold
            }
        }

        Column {
            x: AppTheme.px(60)
            width: Math.max(0, statusArea.x - AppTheme.px(12) - x)
            anchors.verticalCenter: parent.verticalCenter
            spacing: AppTheme.px(3)

            Text {
                objectName: "rowLabel"
                width: parent.width
                text: row.label
                color: "#1D1D1F"
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeBody
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Text {
                objectName: "rowSub"
                width: parent.width
                text: row.sub
                color: "#8A8A8E"
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeCaption
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        Item {
            id: statusArea
            objectName: "statusArea"
            anchors.right: parent.right
            anchors.rightMargin: AppTheme.px(16)
            anchors.verticalCenter: parent.verticalCenter
            width: AppTheme.px(112)
            height: AppTheme.px(30)

            Text {
                objectName: "grantedText"
                anchors.centerIn: parent
                visible: row.granted
                text: qsTr("Granted")
                color: "#248A3D"
                font.family: AppTheme.fontFamily
                font.pixelSize: AppTheme.fontSizeCaption
                font.weight: Font.DemiBold
            }

            // Exists only while the permission is missing.
            Loader {
                anchors.fill: parent
                active: !row.granted
                sourceComponent: Rectangle {
                    objectName: "openSettingsButton"
                    radius: AppTheme.px(7)
                    color: "#0A84FF"
                    opacity: openMouse.containsMouse ? 0.88 : 1.0

                    Text {
                        anchors.centerIn: parent
                        text: qsTr("Open Settings")
                        color: "white"
                        font.family: AppTheme.fontFamily
                        font.pixelSize: AppTheme.fontSizeCaption
                        font.weight: Font.DemiBold
                    }

                    MouseArea {
                        id: openMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        acceptedButtons: Qt.LeftButton
                        onClicked: card.requestPermission(row.kind)
                    }
                }
            }
        }
    }

    component CardButton: Rectangle {
        id: button
        property string label
        property color normalFill
        property color hoverFill
        property color pressedFill
        property color labelColor
        property int labelWeight: Font.Normal
        readonly property alias pressed: buttonMouse.pressed
        readonly property alias hovered: buttonMouse.containsMouse
        signal clicked()

        height: AppTheme.px(34)
        radius: AppTheme.px(8)
        color: pressed ? pressedFill : hovered ? hoverFill : normalFill

        Text {
            anchors.centerIn: parent
            text: button.label
            color: button.labelColor
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.fontSizeBody
            font.weight: button.labelWeight
        }

        MouseArea {
            id: buttonMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton
            onClicked: button.clicked()
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: AppTheme.px(32)
        spacing: AppTheme.px(18)

        Row {
            width: parent.width
            spacing: AppTheme.px(12)

            Rectangle {
                width: AppTheme.px(34)
                height: width
                radius: AppTheme.px(9)
                color: AppTheme.accent

                Text {
                    anchors.centerIn: parent
                    text: "Q"
                    color: "white"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.px(17)
                    font.bold: true
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - AppTheme.px(46)
                spacing: AppTheme.px(3)

                Text {
                    text: qsTr("One more step")
                    color: "#1D1D1F"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.px(18)
                    font.bold: true
                }

                Text {
                    width: parent.width
                    text: qsTr("Quorvel needs a few macOS permissions to run.")
                    color: "#8A8A8E"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.fontSizeBody
                }
            }
        }

        Column {
            width: parent.width
            spacing: AppTheme.px(10)

            PermissionRow {
                kind: "screen"
                label: qsTr("Screen Recording")
                sub: qsTr("Needed to render and capture the overlay on top of all apps.")
                required: true
            }

            PermissionRow {
                kind: "accessibility"
                label: qsTr("Accessibility")
                sub: qsTr("Needed for global shortcuts, toolbar control, and click visualization.")
                required: true
            }

            PermissionRow {
                kind: "input"
                label: qsTr("Input Monitoring")
                sub: qsTr("Optional. Required only for keystroke display.")
                required: false
            }
        }

        Rectangle {
            objectName: "privacyNote"
            width: parent.width
            height: AppTheme.px(64)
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
                    color: "#0A84FF"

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
                    text: qsTr("Keystrokes are processed locally and never leave your device. By default Quorvel "
                               + "can hide plain text input and show only shortcut-style keys.")
                    color: "#0A52A8"
                    font.family: AppTheme.fontFamily
                    font.pixelSize: AppTheme.fontSizeCaption
                    wrapMode: Text.WordWrap
                }
            }
        }

        Item {
            width: parent.width
            height: AppTheme.px(34)

            CardButton {
                objectName: "skipButton"
                anchors.right: continueButton.left
                anchors.rightMargin: AppTheme.px(10)
                width: AppTheme.px(112)
                label: qsTr("Skip for now")
                normalFill: "white"
                hoverFill: "#FAFAFC"
                pressedFill: "#E6E6EA"
                labelColor: "#1D1D1F"
                border.width: 1
                border.color: "#20000000"
                onClicked: {
                    card.dismissed = true
                    card.skipped()
                }
            }

            CardButton {
                id: continueButton
                objectName: "continueButton"
                anchors.right: parent.right
                width: AppTheme.px(104)
                label: qsTr("Continue")
                normalFill: "#1D1D1F"
                hoverFill: "#2C2C2E"
                pressedFill: "#3A3A3C"
                labelColor: "white"
                labelWeight: Font.DemiBold
                // Only reads the states again: the host hides the card once both required ones are granted.
                onClicked: {
                    if (macPermissions)
                        macPermissions.refresh()
                }
            }
        }
    }
}
