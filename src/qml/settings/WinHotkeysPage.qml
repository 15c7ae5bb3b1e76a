import QtQuick
import QtQuick.Controls
import QuorvelApp

// Hotkeys page of the Windows settings panel: every hotkey action with its key caps, the conflict mark of the global
// hotkey service, the entry to the panel's capture overlay and the reset of all bindings. The page holds no copy of
// any binding: each row asks the store and the hotkey service again whenever either raises its revision.
Flickable {
    id: hkPage
    objectName: "hotkeysPage"

    // The panel's root, for its hotkey texts, conflict test and capture overlay.
    property Item panel: null

    readonly property var rows: [
        { action: qsTranslate("SettingsWindow", "Toggle overlay"), actionId: "toggleOverlay" },
        { action: qsTranslate("SettingsWindow", "Open settings"), actionId: "openSettings" },
        { action: qsTranslate("SettingsWindow", "Cursor mode"), actionId: "cursor" },
        { action: qsTranslate("SettingsWindow", "Activate spotlight"), actionId: "spotlight" },
        { action: qsTranslate("SettingsWindow", "Pen tool"), actionId: "pen" },
        { action: qsTranslate("SettingsWindow", "Arrow tool"), actionId: "arrow" },
        { action: qsTranslate("SettingsWindow", "Rect tool"), actionId: "rectangle" },
        { action: qsTranslate("SettingsWindow", "Ellipse tool"), actionId: "circle" },
        { action: qsTranslate("SettingsWindow", "Highlight tool"), actionId: "highlighter" },
        { action: qsTranslate("SettingsWindow", "Exit drawing"), actionId: "exitToCursor" },
        { action: qsTranslate("SettingsWindow", "Undo"), actionId: "undo" },
        { action: qsTranslate("SettingsWindow", "Redo"), actionId: "redo" },
        { action: qsTranslate("SettingsWindow", "Clear all"), actionId: "clear" },
        { action: qsTranslate("SettingsWindow", "Capture screen"), actionId: "captureFullScreen" },
        { action: qsTranslate("SettingsWindow", "Capture region"), actionId: "captureRegion" },
        { action: qsTranslate("SettingsWindow", "Quit Quorvel"), actionId: "quit" }
    ]

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: hkCol.implicitHeight + 40
    ScrollBar.vertical: ScrollBar {}

    component KeyChip: Rectangle {
        id: keyChip
        property string label: ""

        width: keyChipText.implicitWidth + 16
        height: AppTheme.px(22)
        radius: AppTheme.px(5)
        color: AppTheme.winItemHover
        border.width: 1
        border.color: "#40FFFFFF"

        Text {
            id: keyChipText
            anchors.centerIn: parent
            text: keyChip.label
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeCaption
            font.family: AppTheme.monoFamily
        }
    }

    component HkRow: Item {
        id: hkRow
        property string action: ""
        property string actionId: ""
        property bool last: false
        readonly property int hotkeysRevision: settingsManager.hotkeysRevision
        readonly property int conflictRevision: typeof hotkeyManager !== "undefined" && hotkeyManager
                                                ? hotkeyManager.hotkeyConflictRevision : 0
        // Both revisions only grow, so the fallbacks never show: reading them ties the row to every change.
        readonly property var keys: hotkeysRevision >= 0 && hkPage.panel ? hkPage.panel.hotkeyParts(actionId) : []
        readonly property string status: conflictRevision >= 0 && hkPage.panel
                                         && hkPage.panel.hasHotkeyConflict(actionId) ? "conflict" : ""

        width: parent ? parent.width : 0
        implicitHeight: 44
        height: implicitHeight

        Rectangle {
            objectName: "rowDivider"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppTheme.winLine
            visible: !hkRow.last
        }

        Text {
            objectName: "rowLabel"
            x: AppTheme.px(18)
            anchors.verticalCenter: parent.verticalCenter
            text: hkRow.action
            color: AppTheme.winText
            font.pixelSize: AppTheme.px(14)
            font.family: AppTheme.fontFamily
        }

        Rectangle {
            id: editBtn
            objectName: "editBtn"
            anchors.right: parent.right
            anchors.rightMargin: AppTheme.px(18)
            anchors.verticalCenter: parent.verticalCenter
            width: editLabel.implicitWidth + AppTheme.px(22)
            height: AppTheme.px(28)
            radius: AppTheme.px(7)
            color: editMA.containsMouse ? AppTheme.winItemBg : "transparent"
            border.width: 1
            border.color: AppTheme.winItemHover
            Behavior on color {
                ColorAnimation { duration: 80 }
            }

            Text {
                id: editLabel
                anchors.centerIn: parent
                text: qsTranslate("SettingsWindow", "Edit")
                color: AppTheme.winText
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.fontFamily
            }

            MouseArea {
                id: editMA
                objectName: "editMA"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (hkPage.panel)
                        hkPage.panel.startHotkeyCapture(hkRow.actionId, hkRow.action)
                }
            }
        }

        Row {
            id: keyRow
            objectName: "keyRow"
            anchors.right: editBtn.left
            anchors.rightMargin: AppTheme.px(8)
            anchors.verticalCenter: parent.verticalCenter
            spacing: AppTheme.px(3)

            Repeater {
                model: hkRow.keys
                delegate: KeyChip {
                    required property string modelData
                    objectName: "keyChip"
                    label: modelData
                }
            }
        }

        Rectangle {
            id: conflictPill
            objectName: "conflictPill"
            anchors.right: keyRow.left
            anchors.rightMargin: AppTheme.px(10)
            anchors.verticalCenter: parent.verticalCenter
            visible: hkRow.status !== ""
            width: conflictText.implicitWidth + AppTheme.px(12)
            height: AppTheme.px(20)
            radius: AppTheme.px(4)
            color: "#26F05D5D"

            // The same word in every language.
            Text {
                id: conflictText
                anchors.centerIn: parent
                text: hkRow.status
                color: AppTheme.red
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.monoFamily
            }
        }
    }

    component ResetButton: Rectangle {
        id: resetButton
        width: resetLabel.implicitWidth + AppTheme.px(24)
        height: AppTheme.px(30)
        radius: AppTheme.px(7)
        color: resetMA.containsMouse ? AppTheme.winItemBg : "transparent"
        border.width: 1
        border.color: AppTheme.winItemHover
        Behavior on color {
            ColorAnimation { duration: 80 }
        }

        Text {
            id: resetLabel
            anchors.centerIn: parent
            text: qsTranslate("SettingsWindow", "Reset to defaults")
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeCaption
            font.family: AppTheme.fontFamily
        }

        MouseArea {
            id: resetMA
            objectName: "resetMA"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: settingsManager.resetHotkeys()
        }
    }

    Column {
        id: hkCol
        objectName: "hkCol"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.px(28)
        spacing: AppTheme.px(14)

        Text {
            text: qsTranslate("SettingsWindow", "Hotkeys")
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeHeader
            font.bold: true
            font.family: AppTheme.fontFamily
        }
        Text {
            text: qsTranslate("SettingsWindow", "Customize keyboard shortcuts. Quorvel detects conflicts with running apps.")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
            bottomPadding: AppTheme.px(6)
        }

        SettingsWindow.SettingCard {
            objectName: "hkCard"
            width: parent.width
            height: hkRows.implicitHeight

            Column {
                id: hkRows
                objectName: "hkRows"
                width: parent.width

                Repeater {
                    model: hkPage.rows
                    delegate: HkRow {
                        required property var modelData
                        required property int index
                        objectName: "hkRow_" + modelData.actionId
                        action: modelData.action
                        actionId: modelData.actionId
                        last: index === hkPage.rows.length - 1
                    }
                }
            }
        }

        Item {
            objectName: "hkFooter"
            width: parent.width
            height: AppTheme.px(34)

            Text {
                objectName: "hkTip"
                width: parent.width - resetHotkeysBtn.width
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("SettingsWindow", "Tip: function keys (F2-F6) avoid common app shortcuts.")
                color: AppTheme.winTextDim
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.fontFamily
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }

            ResetButton {
                id: resetHotkeysBtn
                objectName: "resetHotkeysBtn"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
