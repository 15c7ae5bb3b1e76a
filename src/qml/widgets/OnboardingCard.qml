import QtQuick
import QuorvelApp

// The first-run welcome: a card in the middle of the control display over a dimmed backdrop, shown until the
// presenter dismisses it for good. Either button only marks the first run done; the binding hides the card.
Item {
    id: root

    readonly property int hotkeysRevision: settingsManager.hotkeysRevision

    // The hotkey of an action as the chip shows it: the parts joined by blanks, in the platform's key names.
    function hotkeyLabel(actionId) {
        void root.hotkeysRevision
        const sequence = settingsManager.hotkeyForAction(actionId) || ""
        if (sequence.length === 0)
            return ""
        return sequence.split("+").map(part => {
            if (AppTheme.isLinux)
                return part === "Win" ? "Super" : part
            if (AppTheme.isMacOS)
                return part === "Ctrl" ? "⌘" : part === "Alt" ? "⌥" : part === "Shift" ? "⇧" : part
            return part
        }).join(" ")
    }

    function dismiss() {
        settingsManager.setFirstRunDone(true)
    }

    anchors.fill: parent
    visible: !settingsManager.firstRunDone
    z: 150

    Rectangle {
        id: backdrop
        objectName: "onboardingBackdrop"
        anchors.fill: parent
        color: "#70000000"

        // Takes left presses, also those on the card's body, so nothing beneath reacts until the card is gone.
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: card
        objectName: "onboardingCardBody"
        anchors.centerIn: parent
        width: Math.min(AppTheme.px(340), root.width - AppTheme.px(40))
        height: cardCol.implicitHeight + AppTheme.px(40)
        radius: AppTheme.px(14)
        color: "#EB14171C"
        border.width: 1
        border.color: AppTheme.borderHi
        scale: root.visible ? 1.0 : 0.92
        opacity: root.visible ? 1.0 : 0.0
        Behavior on scale {
            NumberAnimation { duration: 220; easing.type: Easing.OutBack }
        }
        Behavior on opacity {
            NumberAnimation { duration: 160; easing.type: Easing.OutQuad }
        }

        Column {
            id: cardCol
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: AppTheme.px(20)
            topPadding: AppTheme.px(20)
            spacing: 0

            component ShortRow: Row {
                id: shortRow
                property string keyLabel: ""
                property string desc: ""

                width: parent ? parent.width : 0
                spacing: AppTheme.px(12)
                topPadding: AppTheme.px(4)
                bottomPadding: AppTheme.px(4)

                Rectangle {
                    id: chip
                    width: chipLabel.implicitWidth + AppTheme.px(12)
                    height: AppTheme.px(22)
                    radius: AppTheme.px(5)
                    color: "#18FFFFFF"
                    border.width: 1
                    border.color: "#40FFFFFF"
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        id: chipLabel
                        objectName: "chipLabel"
                        anchors.centerIn: parent
                        text: shortRow.keyLabel
                        color: AppTheme.text
                        font.pixelSize: AppTheme.px(11)
                        font.family: AppTheme.monoFamily
                    }
                }

                Text {
                    objectName: "descLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: shortRow.width - shortRow.spacing - chip.width
                    text: shortRow.desc
                    color: AppTheme.textDim
                    font.pixelSize: AppTheme.px(12)
                    font.family: AppTheme.fontFamily
                    elide: Text.ElideRight
                }
            }

            Row {
                spacing: AppTheme.px(10)
                bottomPadding: AppTheme.px(12)

                Canvas {
                    id: logoCanvas
                    objectName: "logoCanvas"
                    width: AppTheme.px(22)
                    height: AppTheme.px(22)
                    anchors.verticalCenter: parent.verticalCenter
                    onWidthChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        const c = width / 2
                        ctx.reset()
                        ctx.clearRect(0, 0, width, height)
                        const outer = ctx.createRadialGradient(c, c, AppTheme.px(1), c, c, c)
                        outer.addColorStop(0, "#F4A65A")
                        outer.addColorStop(1, "#D8843A")
                        ctx.fillStyle = outer
                        ctx.beginPath()
                        ctx.arc(c, c, c - AppTheme.px(0.5), 0, 2 * Math.PI)
                        ctx.fill()
                        const core = AppTheme.px(5.5)
                        ctx.fillStyle = "#1A1208"
                        ctx.beginPath()
                        ctx.arc(c, c, core, 0, 2 * Math.PI)
                        ctx.fill()
                        const glow = ctx.createRadialGradient(c, c, 0, c, c, core)
                        glow.addColorStop(0, "rgba(255,255,255,0.9)")
                        glow.addColorStop(1, "rgba(255,255,255,0)")
                        ctx.fillStyle = glow
                        ctx.beginPath()
                        ctx.arc(c, c, core, 0, 2 * Math.PI)
                        ctx.fill()
                    }
                }

                Text {
                    objectName: "titleLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Welcome to Quorvel")
                    color: AppTheme.text
                    font.pixelSize: AppTheme.px(14)
                    font.weight: Font.DemiBold
                    font.family: AppTheme.fontFamily
                }
            }

            Text {
                width: cardCol.width
                bottomPadding: AppTheme.px(14)
                text: qsTr("Six keys is all you need. The overlay stays out of your way until you call it.")
                color: AppTheme.textDim
                font.pixelSize: AppTheme.px(12.5)
                font.family: AppTheme.fontFamily
                wrapMode: Text.WordWrap
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.5
            }

            ShortRow {
                objectName: "toggleRow"
                keyLabel: root.hotkeyLabel("toggleOverlay")
                desc: qsTr("Toggle overlay on / off")
            }
            ShortRow {
                objectName: "toolsRow"
                keyLabel: "Alt 1–7"
                desc: qsTr("Switch tools")
            }
            ShortRow {
                objectName: "undoRow"
                keyLabel: root.hotkeyLabel("undo")
                desc: qsTr("Undo last stroke")
            }
            ShortRow {
                objectName: "escRow"
                keyLabel: "Esc"
                desc: qsTr("Exit drawing mode")
            }
            ShortRow {
                objectName: "helpRow"
                keyLabel: "?"
                desc: qsTr("Hold for all shortcuts")
            }

            Row {
                width: cardCol.width
                topPadding: AppTheme.px(18)
                layoutDirection: Qt.RightToLeft
                spacing: AppTheme.px(8)

                Rectangle {
                    id: gotItBtn
                    objectName: "gotItBtn"
                    width: gotItLabel.implicitWidth + AppTheme.px(28)
                    height: AppTheme.px(32)
                    radius: AppTheme.px(7)
                    color: gotItMA.pressed ? AppTheme.accentDeep : AppTheme.accent
                    Behavior on color {
                        ColorAnimation { duration: 80 }
                    }

                    Text {
                        id: gotItLabel
                        anchors.centerIn: parent
                        text: qsTr("Got it")
                        color: "#1A1208"
                        font.pixelSize: AppTheme.px(12)
                        font.weight: Font.DemiBold
                        font.family: AppTheme.fontFamily
                    }

                    MouseArea {
                        id: gotItMA
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.dismiss()
                    }
                }

                Rectangle {
                    id: dontShowBtn
                    objectName: "dontShowBtn"
                    width: dontShowLabel.implicitWidth + AppTheme.px(24)
                    height: AppTheme.px(32)
                    radius: AppTheme.px(7)
                    color: dontShowMA.pressed ? "#18FFFFFF" : dontShowMA.containsMouse ? "#0EFFFFFF" : "transparent"
                    Behavior on color {
                        ColorAnimation { duration: 80 }
                    }

                    Text {
                        id: dontShowLabel
                        anchors.centerIn: parent
                        text: qsTr("Don't show again")
                        color: AppTheme.textDim
                        font.pixelSize: AppTheme.px(12)
                        font.family: AppTheme.fontFamily
                    }

                    MouseArea {
                        id: dontShowMA
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.dismiss()
                    }
                }
            }

            Item {
                width: 1
                height: AppTheme.px(2)
            }
        }
    }
}
