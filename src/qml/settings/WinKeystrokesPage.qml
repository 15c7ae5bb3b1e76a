import QtQuick
import QtQuick.Controls
import QuorvelApp

// Keystrokes page of the Windows settings panel: the keystroke display, the key classes it shows, where it sits,
// how long it stays and the password-field option. No control depends on another.
Flickable {
    id: ksPage
    objectName: "keystrokesPage"

    readonly property var positionOptions: [ "Bottom-left", "Bottom-center", "Bottom-right" ]

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: ksCol.implicitHeight + 40
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: ksCol
        objectName: "ksCol"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.px(28)
        spacing: AppTheme.px(14)

        Text {
            text: qsTranslate("SettingsWindow", "Keystrokes")
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeHeader
            font.bold: true
            font.family: AppTheme.fontFamily
        }
        Text {
            text: qsTranslate("SettingsWindow", "Show keys on screen - privacy-first by default.")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
            bottomPadding: AppTheme.px(6)
        }

        Rectangle {
            objectName: "privacyBanner"
            width: parent.width
            height: privacyRow.implicitHeight + 20
            radius: AppTheme.px(10)
            color: "#18F4A65A"
            border.width: 1
            border.color: "#30F4A65A"

            Row {
                id: privacyRow
                objectName: "privacyRow"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: AppTheme.px(10)

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("SettingsWindow", "LOCAL")
                    color: AppTheme.accent
                    font.pixelSize: AppTheme.px(14)
                    font.family: AppTheme.monoFamily
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "privacyBody"
                    width: privacyRow.width - AppTheme.px(58)
                    text: qsTranslate("SettingsWindow", "Keystrokes never leave your device. By default Quorvel only displays modifiers, function keys, and navigation - never plain text input.")
                    color: "#BFA882"
                    font.pixelSize: AppTheme.fontSizeCaption
                    font.family: AppTheme.fontFamily
                    wrapMode: Text.WordWrap
                }
            }
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: ksShowCol.implicitHeight
            Column {
                id: ksShowCol
                objectName: "ksShowCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Show keystrokes")
                    SettingsWindow.SmSwitch {
                        objectName: "keystrokesEnabledSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.keystrokesEnabled
                        onToggled: value => settingsManager.setKeystrokesEnabled(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Show modifiers")
                    sub: qsTranslate("SettingsWindow", "Ctrl, Alt, Shift + key combos")
                    SettingsWindow.SmSwitch {
                        objectName: "showModifierSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.showModifierKeys
                        onToggled: value => settingsManager.setShowModifierKeys(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Show function keys")
                    sub: qsTranslate("SettingsWindow", "F1 - F12")
                    SettingsWindow.SmSwitch {
                        objectName: "showFunctionSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.showFunctionKeys
                        onToggled: value => settingsManager.setShowFunctionKeys(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Show navigation")
                    sub: qsTranslate("SettingsWindow", "Arrows, Esc, Tab, Enter, Backspace")
                    SettingsWindow.SmSwitch {
                        objectName: "showNavigationSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.showNavigationKeys
                        onToggled: value => settingsManager.setShowNavigationKeys(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Show letters & numbers")
                    sub: qsTranslate("SettingsWindow", "Reveals normal typing. Quorvel command shortcuts are always shown.")
                    last: true
                    SettingsWindow.SmSwitch {
                        objectName: "showAlphaNumericSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.showAlphaNumericKeys
                        onToggled: value => settingsManager.setShowAlphaNumericKeys(value)
                    }
                }
            }
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: ksAppCol.implicitHeight
            Column {
                id: ksAppCol
                objectName: "ksAppCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Position")
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AppTheme.px(4)
                        Repeater {
                            model: ksPage.positionOptions
                            delegate: Rectangle {
                                id: posChip
                                required property string modelData
                                required property int index
                                readonly property bool active: settingsManager.keystrokePosition === index
                                objectName: "positionChip_" + index
                                width: AppTheme.px(108)
                                height: AppTheme.px(26)
                                radius: AppTheme.px(6)
                                color: active ? AppTheme.accent : AppTheme.winItemBg
                                border.width: 1
                                border.color: active ? AppTheme.accent : AppTheme.winBorder
                                Text {
                                    anchors.centerIn: parent
                                    text: posChip.modelData
                                    color: posChip.active ? "#1A1208" : AppTheme.winTextDim
                                    font.pixelSize: AppTheme.fontSizeCaption
                                    font.family: AppTheme.fontFamily
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: settingsManager.setKeystrokePosition(posChip.index)
                                }
                            }
                        }
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Fade duration")
                    SettingsWindow.SmSlider {
                        objectName: "fadeSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 500
                        to: 4000
                        suffix: " ms"
                        value: settingsManager.keystrokeFadeMs
                        onMoved: v => settingsManager.setKeystrokeFadeMs(Math.round(v))
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Mute in password fields")
                    sub: qsTranslate("SettingsWindow", "Detected via OS focus hints.")
                    last: true
                    SettingsWindow.SmSwitch {
                        objectName: "mutePasswordSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.muteKeystrokesInPasswordFields
                        onToggled: value => settingsManager.setMuteKeystrokesInPasswordFields(value)
                    }
                }
            }
        }
    }
}
