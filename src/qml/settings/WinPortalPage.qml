import QtQuick
import QtQuick.Controls
import QuorvelApp

// Portal access page of the Windows settings panel, for Linux desktops only: the session's backend and summary, and
// whether global shortcuts, input capture and click-through are available. It reads the controller's constant
// capability values once and changes nothing.
Flickable {
    id: portalPage
    objectName: "portalPage"

    readonly property bool controllerPresent: typeof appController !== "undefined" && appController !== null
    readonly property bool usesX11: controllerPresent && appController.linuxUsesX11Backend === true
    readonly property string summary: controllerPresent && appController.linuxCapabilitySummary
                                      ? appController.linuxCapabilitySummary : ""
    readonly property bool hotkeysAvailable: controllerPresent && appController.linuxHotkeysAvailable === true
    readonly property bool inputAvailable: controllerPresent && appController.linuxInputVisualizationAvailable === true
    readonly property bool clickThroughAvailable: controllerPresent && appController.linuxClickThroughAvailable === true
    readonly property bool portalRequired: controllerPresent && appController.linuxPortalRequired === true

    readonly property string documentationUrl: "https://flatpak.github.io/xdg-desktop-portal/"

    visible: AppTheme.isLinux
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: portalCol.implicitHeight + 40
    ScrollBar.vertical: ScrollBar {}

    component SectionCaption: Text {
        color: AppTheme.winTextMute
        font.pixelSize: AppTheme.px(10)
        font.weight: Font.DemiBold
        font.family: AppTheme.monoFamily
        font.letterSpacing: 1.5
    }

    // A missing service stands out: in the accent colour for the shortcuts, in yellow for the others.
    component StatusText: Text {
        property bool available: false
        property string missingText: ""
        property color missingColor: "#F4C24A"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: available ? qsTranslate("SettingsWindow", "Available") : missingText
        color: available ? AppTheme.winTextMute : missingColor
        font.pixelSize: AppTheme.fontSizeCaption
        font.family: AppTheme.fontFamily
    }

    Column {
        id: portalCol
        objectName: "portalCol"
        width: portalPage.width
        topPadding: AppTheme.px(20)
        bottomPadding: AppTheme.px(20)
        spacing: AppTheme.px(16)

        SectionCaption {
            text: qsTranslate("SettingsWindow", "PORTAL ACCESS")
        }

        SettingsWindow.SettingCard {
            objectName: "sessionBadgeCard"
            width: parent.width
            height: sessionBadgeRow.implicitHeight + AppTheme.px(24)

            Row {
                id: sessionBadgeRow
                objectName: "sessionBadgeRow"
                anchors.centerIn: parent
                spacing: AppTheme.px(10)

                Rectangle {
                    objectName: "statusDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: AppTheme.px(8)
                    height: width
                    radius: width / 2
                    color: portalPage.usesX11 ? AppTheme.accent : "#F4C24A"
                }
                Text {
                    objectName: "summaryText"
                    anchors.verticalCenter: parent.verticalCenter
                    // An empty summary takes no room, so the dot stands alone in the middle.
                    visible: text !== ""
                    text: portalPage.summary
                    color: AppTheme.winText
                    font.pixelSize: AppTheme.fontSizeBody
                    font.family: AppTheme.fontFamily
                    wrapMode: Text.NoWrap
                }
            }
        }

        SectionCaption {
            text: qsTranslate("SettingsWindow", "PERMISSIONS")
        }

        SettingsWindow.SettingCard {
            objectName: "portalPermsCard"
            width: parent.width
            height: portalPermsCol.implicitHeight

            Column {
                id: portalPermsCol
                objectName: "portalPermsCol"
                width: parent.width

                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Global shortcuts")
                    sub: qsTranslate("SettingsWindow", "xdg-desktop-portal.GlobalShortcuts — required for hotkeys on Wayland")
                    StatusText {
                        objectName: "hotkeysStatus"
                        available: portalPage.hotkeysAvailable
                        missingText: qsTranslate("SettingsWindow", "Portal required")
                        missingColor: AppTheme.accent
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Input capture")
                    sub: qsTranslate("SettingsWindow", "xdg-desktop-portal.InputCapture — required for keystroke display on Wayland")
                    StatusText {
                        objectName: "inputStatus"
                        available: portalPage.inputAvailable
                        missingText: qsTranslate("SettingsWindow", "Limited")
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Overlay click-through")
                    sub: qsTranslate("SettingsWindow", "Supported on Wayland via Qt window flags and on X11 via XCB SHAPE extension")
                    last: true
                    StatusText {
                        objectName: "clickThroughStatus"
                        available: portalPage.clickThroughAvailable
                        missingText: qsTranslate("SettingsWindow", "Limited")
                    }
                }
            }
        }

        SettingsWindow.SettingCard {
            objectName: "portalNoteCard"
            visible: portalPage.portalRequired
            width: parent.width
            height: portalNoteCol.implicitHeight

            Column {
                id: portalNoteCol
                objectName: "portalNoteCol"
                width: parent.width

                SettingsWindow.SettingRow {
                    label: "xdg-desktop-portal"
                    sub: qsTranslate("SettingsWindow", "Version ≥ 1.9 with GlobalShortcuts and InputCapture interfaces required for hotkeys and keystroke display on Wayland")
                    last: true

                    Rectangle {
                        objectName: "portalLearnButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: portalLearnLabel.implicitWidth + AppTheme.px(16)
                        height: AppTheme.px(24)
                        radius: AppTheme.px(6)
                        color: portalLearnMA.containsMouse ? AppTheme.winItemHover : AppTheme.winItemBg
                        border.width: 1
                        border.color: AppTheme.winItemActive
                        Behavior on color {
                            ColorAnimation { duration: 60 }
                        }

                        Text {
                            id: portalLearnLabel
                            objectName: "portalLearnLabel"
                            anchors.centerIn: parent
                            text: qsTranslate("SettingsWindow", "Learn more")
                            color: AppTheme.winTextDim
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.family: AppTheme.fontFamily
                        }

                        MouseArea {
                            id: portalLearnMA
                            objectName: "portalLearnMA"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: Qt.openUrlExternally(portalPage.documentationUrl)
                        }
                    }
                }
            }
        }
    }
}
