import QtQuick
import QuorvelApp

// The quit confirmation: a dimmed backdrop over the whole control display with a centred card. It only answers
// with accepted() or rejected(); its host shows and hides it and does the quitting.
Item {
    id: root

    signal accepted()
    signal rejected()

    property bool dontAskAgain: false
    readonly property int hotkeysRevision: settingsManager.hotkeysRevision
    readonly property string quitShortcutText: displayShortcut("quit")
    readonly property string footerText: (quitShortcutText.length === 0
                                          ? qsTr("triggered by quit shortcut")
                                          : qsTr("triggered by %1").arg(quitShortcutText))
                                         + qsTr(" · Esc to cancel · Enter to confirm")

    // The hotkey of an action as blank-separated words; on Linux the Windows key is called Super.
    function displayShortcut(actionId) {
        void root.hotkeysRevision
        const sequence = settingsManager.hotkeyForAction(actionId) || ""
        if (sequence.length === 0)
            return ""
        return sequence.split("+").map(part => (AppTheme.isLinux && part === "Win") ? "Super" : part).join(" ")
    }

    anchors.fill: parent
    visible: false
    z: 300
    focus: visible

    onVisibleChanged: {
        if (!visible)
            return
        dontAskAgain = false
        forceActiveFocus()
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape) {
            event.accepted = true
            root.rejected()
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            root.accepted()
        }
    }

    Rectangle {
        id: backdrop
        objectName: "quitBackdrop"
        anchors.fill: parent
        color: "#72000000"

        MouseArea {
            anchors.fill: parent
            onClicked: root.rejected()
        }
    }

    Rectangle {
        id: card
        objectName: "quitCard"
        anchors.centerIn: parent
        width: AppTheme.px(380)
        height: cardCol.implicitHeight + AppTheme.px(48)
        radius: AppTheme.px(12)
        color: "#F51C1E26"
        border.width: 1
        border.color: "#1AFFFFFF"
        scale: root.visible ? 1.0 : 0.92
        opacity: root.visible ? 1.0 : 0.0
        Behavior on scale {
            NumberAnimation { duration: 180; easing.type: Easing.OutBack }
        }
        Behavior on opacity {
            NumberAnimation { duration: 140; easing.type: Easing.OutQuad }
        }

        // Keeps presses on the card away from the backdrop, which would cancel.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Column {
            id: cardCol
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: AppTheme.px(24)
            spacing: AppTheme.px(16)

            Row {
                width: cardCol.width
                spacing: AppTheme.px(14)

                Rectangle {
                    width: AppTheme.px(36)
                    height: AppTheme.px(36)
                    radius: AppTheme.px(9)
                    color: "#33F05D5D"

                    Rectangle {
                        anchors.centerIn: parent
                        width: AppTheme.px(18)
                        height: AppTheme.px(18)
                        radius: width / 2
                        color: "transparent"
                        border.width: 1.6
                        border.color: AppTheme.red

                        Text {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -1
                            text: "!"
                            color: AppTheme.red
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
                        objectName: "quitTitle"
                        text: qsTr("Quit Quorvel?")
                        color: AppTheme.text
                        font.pixelSize: AppTheme.px(15)
                        font.bold: true
                        font.family: AppTheme.fontFamily
                    }

                    Text {
                        width: parent.width
                        text: qsTr("The overlay will stop and Quorvel will close. You can launch it again from your Applications folder.")
                        color: AppTheme.textDim
                        font.pixelSize: AppTheme.fontSizeCaption
                        font.family: AppTheme.fontFamily
                        wrapMode: Text.WordWrap
                        lineHeightMode: Text.ProportionalHeight
                        lineHeight: 1.5
                    }
                }
            }

            Rectangle {
                id: checkRow
                objectName: "checkRow"
                width: cardCol.width
                height: AppTheme.px(38)
                radius: AppTheme.px(8)
                color: "#08FFFFFF"

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: AppTheme.px(12)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: AppTheme.px(10)

                    Rectangle {
                        objectName: "checkBox"
                        width: AppTheme.px(16)
                        height: AppTheme.px(16)
                        radius: AppTheme.px(4)
                        anchors.verticalCenter: parent.verticalCenter
                        color: root.dontAskAgain ? AppTheme.red : "#10FFFFFF"
                        border.width: 1
                        border.color: root.dontAskAgain ? AppTheme.red : AppTheme.border

                        Canvas {
                            id: checkCanvas
                            objectName: "checkCanvas"
                            anchors.centerIn: parent
                            width: AppTheme.px(10)
                            height: AppTheme.px(8)
                            visible: root.dontAskAgain
                            onVisibleChanged: requestPaint()
                            onPaint: {
                                const ctx = getContext("2d")
                                ctx.reset()
                                ctx.strokeStyle = "#FFFFFF"
                                ctx.lineWidth = AppTheme.px(1.8)
                                ctx.lineCap = "round"
                                ctx.lineJoin = "round"
                                ctx.beginPath()
                                ctx.moveTo(0, height * 0.5)
                                ctx.lineTo(width * 0.38, height)
                                ctx.lineTo(width, 0)
                                ctx.stroke()
                            }
                        }
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Don't ask me again")
                        color: AppTheme.textDim
                        font.pixelSize: AppTheme.fontSizeCaption
                        font.family: AppTheme.fontFamily
                    }
                }

                MouseArea {
                    id: checkMA
                    objectName: "checkMA"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.dontAskAgain = !root.dontAskAgain
                }
            }

            Column {
                width: cardCol.width
                spacing: AppTheme.px(12)

                Row {
                    anchors.right: parent.right
                    spacing: AppTheme.px(10)

                    Rectangle {
                        id: cancelBtn
                        objectName: "cancelBtn"
                        width: cancelLabel.implicitWidth + AppTheme.px(32)
                        height: AppTheme.px(34)
                        radius: AppTheme.px(8)
                        color: cancelMA.pressed ? "#20FFFFFF" : cancelMA.containsMouse ? "#12FFFFFF" : "transparent"
                        border.width: 1
                        border.color: AppTheme.borderHi
                        Behavior on color {
                            ColorAnimation { duration: 80 }
                        }

                        Text {
                            id: cancelLabel
                            anchors.centerIn: parent
                            text: qsTr("Cancel")
                            color: AppTheme.text
                            font.weight: Font.Medium
                            font.pixelSize: AppTheme.fontSizeBody
                            font.family: AppTheme.fontFamily
                        }

                        MouseArea {
                            id: cancelMA
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.rejected()
                        }
                    }

                    Rectangle {
                        id: quitBtn
                        objectName: "quitBtn"
                        width: quitLabel.implicitWidth + AppTheme.px(32)
                        height: AppTheme.px(34)
                        radius: AppTheme.px(8)
                        color: quitMA.pressed ? "#D74C4C" : quitMA.containsMouse ? "#FF6A6A" : AppTheme.red
                        Behavior on color {
                            ColorAnimation { duration: 80 }
                        }

                        Text {
                            id: quitLabel
                            anchors.centerIn: parent
                            text: qsTr("Quit Quorvel")
                            color: "#FFFFFFFF"
                            font.weight: Font.DemiBold
                            font.pixelSize: AppTheme.fontSizeBody
                            font.family: AppTheme.fontFamily
                        }

                        MouseArea {
                            id: quitMA
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.accepted()
                        }
                    }
                }

                // Right-aligned and wrapped at word boundaries: on one line the hint is wider than the card in
                // every language and ran out of its left edge.
                Text {
                    objectName: "quitFooter"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: root.footerText
                    color: AppTheme.textMute
                    font.pixelSize: AppTheme.px(10.5)
                    font.family: AppTheme.monoFamily
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
