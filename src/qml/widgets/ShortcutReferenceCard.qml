import QtQuick
import QuorvelApp

// The shortcut reference card in the bottom-left corner: the hotkeys bound right now and how to quit. The root
// only spans the window; the card rectangle alone draws and takes the mouse. Its host decides when it shows.
Item {
    id: root

    signal closeRequested()

    property bool controlsVisible: true
    property int controlsSlideDuration: 420
    property int controlsFadeDuration: 260
    // Where the card rests, without the slide offset: the rectangle the host publishes.
    readonly property rect cardRect: Qt.rect(card.x, card.y, card.width, card.height)

    anchors.fill: parent
    z: 140

    Rectangle {
        id: card
        objectName: "shortcutCardBody"

        readonly property int hotkeysRevision: settingsManager.hotkeysRevision
        readonly property string quitShortcutLabel: shortcutLabel("quit")
        readonly property var shortcuts: [
            { key: "Alt 1-7", label: qsTr("Switch tool") },
            { key: shortcutLabel("spotlight"), label: qsTr("Spotlight mode") },
            { key: shortcutLabel("exitToCursor"), label: qsTr("Exit drawing") },
            { key: shortcutLabel("undo"), label: qsTr("Undo") },
            { key: shortcutLabel("openSettings"), label: qsTr("Open settings") },
            { key: shortcutLabel("toggleOverlay"), label: qsTr("Pause overlay") },
            { key: quitShortcutLabel, label: qsTr("Quit Quorvel") }
        ]
        readonly property int shortcutKeyColumnWidth: AppTheme.px(76)
        readonly property string quitHint: qsTr("Quit with %1, the system tray menu, or long-press the pause button in the toolbar.")
            .arg(quitShortcutLabel.length > 0 ? quitShortcutLabel : qsTr("the quit shortcut"))

        // The key text of an action as the card shows it: parts joined by blanks, Shift and Esc as their signs.
        function shortcutLabel(actionId) {
            void card.hotkeysRevision
            const sequence = settingsManager.hotkeyForAction(actionId) || ""
            if (sequence.length === 0)
                return ""
            return sequence.split("+").map(part => {
                if (part === "Shift")
                    return "⇧"
                if (part === "Win" && AppTheme.isLinux)
                    return "Super"
                if (part === "Esc" || part === "Escape")
                    return "⎋"
                return part
            }).join(" ")
        }

        anchors.left: parent.left
        anchors.leftMargin: AppTheme.px(20)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppTheme.px(64)
        width: AppTheme.shortcutCardWidth
        height: cardCol.implicitHeight + AppTheme.px(22)
        radius: AppTheme.px(12)
        color: Qt.rgba(20 / 255, 23 / 255, 28 / 255, 0.86)
        border.width: 1
        border.color: AppTheme.borderHi

        opacity: root.visible && root.controlsVisible ? 1.0 : 0.0
        Behavior on opacity {
            NumberAnimation { duration: root.controlsFadeDuration; easing.type: Easing.OutCubic }
        }
        transform: Translate {
            y: root.controlsVisible ? 0 : card.height + AppTheme.px(76)
            Behavior on y {
                NumberAnimation { duration: root.controlsSlideDuration; easing.type: Easing.OutCubic }
            }
        }

        // Every press on the card stays on it, so nothing beneath in the window reacts.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Column {
            id: cardCol
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: AppTheme.px(12)
            anchors.rightMargin: AppTheme.px(10)
            anchors.topMargin: AppTheme.px(10)
            spacing: 0

            Item {
                width: cardCol.width
                height: AppTheme.px(20)

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - closeBtn.width
                    text: qsTr("Try it")
                    color: AppTheme.text
                    font.pixelSize: AppTheme.fontSizeBody
                    font.weight: Font.DemiBold
                    font.family: AppTheme.fontFamily
                }

                Item {
                    id: closeBtn
                    objectName: "closeBtn"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: AppTheme.px(18)
                    height: AppTheme.px(20)

                    Text {
                        anchors.centerIn: parent
                        text: "×"
                        color: closeMA.containsMouse ? AppTheme.textDim : AppTheme.textMute
                        font.pixelSize: AppTheme.px(16)
                        font.family: AppTheme.fontFamily
                    }

                    MouseArea {
                        id: closeMA
                        objectName: "closeMA"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.closeRequested()
                    }
                }
            }

            Item {
                width: 1
                height: AppTheme.px(8)
            }

            Repeater {
                objectName: "shortcutRows"
                model: card.shortcuts

                Item {
                    required property var modelData
                    width: cardCol.width
                    height: AppTheme.px(26)

                    Rectangle {
                        id: chip
                        objectName: "chip"
                        anchors.verticalCenter: parent.verticalCenter
                        width: card.shortcutKeyColumnWidth
                        height: AppTheme.px(22)
                        radius: AppTheme.px(5)
                        color: AppTheme.surface3
                        border.width: 1
                        border.color: AppTheme.borderHi

                        // Neither elided nor clipped: a longer key text overflows the chip on both sides.
                        Text {
                            objectName: "keyText"
                            anchors.centerIn: parent
                            text: modelData.key
                            color: AppTheme.text
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.weight: Font.Medium
                            font.family: AppTheme.monoFamily
                        }
                    }

                    Text {
                        objectName: "labelText"
                        anchors.left: chip.right
                        anchors.leftMargin: AppTheme.px(10)
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        color: AppTheme.textDim
                        font.pixelSize: AppTheme.fontSizeCaption
                        font.family: AppTheme.fontFamily
                        elide: Text.ElideRight
                    }
                }
            }

            Item {
                width: 1
                height: AppTheme.px(4)
            }

            Rectangle {
                width: cardCol.width
                height: 1
                color: AppTheme.border
            }

            Item {
                width: cardCol.width
                height: footerCol.implicitHeight + AppTheme.px(8)

                Column {
                    id: footerCol
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.topMargin: AppTheme.px(10)
                    spacing: AppTheme.px(6)

                    // The hint after the key cap wraps within the card; "press" and the cap stay on its first line.
                    Row {
                        id: toggleRow
                        objectName: "toggleRow"
                        spacing: AppTheme.px(5)

                        readonly property real firstLineHeight: toggleHint.lineCount > 0
                                                                ? toggleHint.contentHeight / toggleHint.lineCount
                                                                : toggleHint.implicitHeight

                        Text {
                            id: pressText
                            y: Math.round((toggleRow.firstLineHeight - height) / 2)
                            text: qsTr("press")
                            color: AppTheme.textMute
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.family: AppTheme.monoFamily
                        }

                        Rectangle {
                            id: helpKeyCap
                            y: Math.round((toggleRow.firstLineHeight - height) / 2)
                            width: helpKey.implicitWidth + AppTheme.px(10)
                            height: AppTheme.px(18)
                            radius: AppTheme.px(4)
                            color: AppTheme.surface3
                            border.width: 1
                            border.color: AppTheme.borderHi

                            Text {
                                id: helpKey
                                anchors.centerIn: parent
                                text: "?"
                                color: AppTheme.text
                                font.pixelSize: AppTheme.px(10)
                                font.family: AppTheme.monoFamily
                            }
                        }

                        Text {
                            id: toggleHint
                            objectName: "toggleHint"
                            width: Math.min(implicitWidth, footerCol.width - pressText.width - helpKeyCap.width
                                            - 2 * toggleRow.spacing)
                            text: qsTr("tap to toggle · hold to peek")
                            color: AppTheme.textMute
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.family: AppTheme.monoFamily
                            wrapMode: Text.WordWrap
                        }
                    }

                    Text {
                        objectName: "quitHint"
                        width: footerCol.width
                        text: card.quitHint
                        color: AppTheme.textMute
                        font.pixelSize: AppTheme.fontSizeCaption
                        font.family: AppTheme.fontFamily
                        wrapMode: Text.WordWrap
                        lineHeightMode: Text.ProportionalHeight
                        lineHeight: 1.4
                    }
                }
            }
        }
    }
}
