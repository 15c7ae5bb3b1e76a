import QtQuick
import QtQuick.Controls
import QuorvelApp

// Capture page of the Windows settings panel: screenshot format, JPEG quality, save folder and switches, the two
// snip hotkeys, and the recording rows where this build records.
Flickable {
    id: capPage
    objectName: "capturePage"

    // The panel's root, for its hotkey texts.
    property Item panel: null

    readonly property bool recordingOffered: typeof appController !== "undefined" && appController
                                             && appController.recordingAvailable === true
    readonly property var recordQualityOptions: [ qsTranslate("SettingsWindow", "Small file"),
                                                  qsTranslate("SettingsWindow", "Balanced"),
                                                  qsTranslate("SettingsWindow", "High quality") ]

    // Read again whenever a hotkey is rebound or the hotkeys are reset.
    function shortcutText(action) {
        void settingsManager.hotkeysRevision
        const sequence = settingsManager.hotkeyForAction(action)
        if (panel)
            return panel.displayShortcut(sequence)
        return sequence
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: captureCol.implicitHeight + 40
    ScrollBar.vertical: ScrollBar {}

    // The chip never sets `active` itself: it follows the stored setting.
    component ChoiceChip: Rectangle {
        id: choiceChip
        property string label: ""
        property bool active: false
        property bool disabled: false
        signal chosen()

        width: choiceLabel.implicitWidth + AppTheme.px(20)
        height: AppTheme.px(26)
        radius: AppTheme.px(6)
        color: active ? AppTheme.accent : AppTheme.winItemBg
        border.width: 1
        border.color: active ? AppTheme.accent : AppTheme.winBorder
        opacity: disabled ? 0.45 : 1.0

        Text {
            id: choiceLabel
            anchors.centerIn: parent
            text: choiceChip.label
            color: choiceChip.active ? "#1A1208" : AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeCaption
            font.family: AppTheme.fontFamily
        }

        MouseArea {
            objectName: "chipArea"
            anchors.fill: parent
            enabled: !choiceChip.disabled
            cursorShape: choiceChip.disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
            onClicked: choiceChip.chosen()
        }
    }

    component SoonPill: Rectangle {
        width: soonLabel.implicitWidth + AppTheme.px(16)
        height: AppTheme.px(22)
        radius: AppTheme.px(5)
        color: AppTheme.winItemBg
        border.width: 1
        border.color: AppTheme.winItemHover

        Text {
            id: soonLabel
            anchors.centerIn: parent
            text: qsTranslate("SettingsWindow", "Coming soon")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeCaption
            font.family: AppTheme.fontFamily
        }
    }

    component ValueText: Text {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: AppTheme.winTextDim
        font.pixelSize: AppTheme.fontSizeCaption
        font.family: AppTheme.monoFamily
    }

    Column {
        id: captureCol
        objectName: "captureCol"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.px(28)
        spacing: AppTheme.px(14)

        Text {
            text: qsTranslate("SettingsWindow", "Capture")
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeHeader
            font.bold: true
            font.family: AppTheme.fontFamily
        }
        Text {
            objectName: "captureSubtitle"
            width: parent.width
            text: capPage.recordingOffered
                  ? qsTranslate("SettingsWindow", "Screenshot and recording settings. Screenshots and recordings share the same save folder.")
                  : qsTranslate("SettingsWindow", "Screenshot settings. Screen recording is planned for a later release.")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
            wrapMode: Text.WordWrap
            bottomPadding: AppTheme.px(6)
        }

        SettingsWindow.SettingCard {
            objectName: "screenshotCard"
            width: parent.width
            height: capShotCol.implicitHeight
            Column {
                id: capShotCol
                objectName: "capShotCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    objectName: "formatRow"
                    label: qsTranslate("SettingsWindow", "Format")
                    sub: qsTranslate("SettingsWindow", "PNG and JPEG are enabled first.")
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AppTheme.px(4)
                        ChoiceChip {
                            objectName: "formatChip_PNG"
                            label: "PNG"
                            active: settingsManager.captureImageFormat === "PNG"
                            onChosen: settingsManager.setCaptureImageFormat("PNG")
                        }
                        ChoiceChip {
                            objectName: "formatChip_JPEG"
                            label: "JPEG"
                            active: settingsManager.captureImageFormat === "JPEG"
                            onChosen: settingsManager.setCaptureImageFormat("JPEG")
                        }
                        ChoiceChip {
                            objectName: "formatChip_WebP"
                            label: "WebP"
                            disabled: true
                        }
                    }
                }
                SettingsWindow.SettingRow {
                    objectName: "qualityRow"
                    visible: settingsManager.captureImageFormat === "JPEG"
                    label: qsTranslate("SettingsWindow", "Quality")
                    sub: qsTranslate("SettingsWindow", "Higher values create cleaner but larger images.")
                    SettingsWindow.SmSlider {
                        objectName: "qualitySlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 50
                        to: 100
                        suffix: " %"
                        value: settingsManager.captureImageQuality
                        onMoved: v => settingsManager.setCaptureImageQuality(Math.round(v))
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Save to")
                    sub: capPage.recordingOffered
                         ? qsTranslate("SettingsWindow", "Screenshots and recordings are saved here.")
                         : qsTranslate("SettingsWindow", "Screenshots are saved here.")
                    Rectangle {
                        id: saveFolderBtn
                        objectName: "saveFolderBtn"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: AppTheme.px(300)
                        height: AppTheme.px(28)
                        radius: AppTheme.px(6)
                        color: saveFolderMA.containsMouse ? AppTheme.winItemHover : AppTheme.winItemBg
                        border.width: 1
                        border.color: saveFolderMA.containsMouse ? AppTheme.accent : AppTheme.winBorder

                        Text {
                            objectName: "saveFolderText"
                            anchors.fill: parent
                            anchors.leftMargin: AppTheme.px(10)
                            anchors.rightMargin: AppTheme.px(10)
                            verticalAlignment: Text.AlignVCenter
                            text: settingsManager.captureSaveFolder
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            color: AppTheme.winTextDim
                            font.pixelSize: AppTheme.fontSizeCaption
                            font.family: AppTheme.monoFamily
                        }

                        MouseArea {
                            id: saveFolderMA
                            objectName: "saveFolderMA"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: appController.chooseSaveFolder()
                        }
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Include annotations")
                    sub: qsTranslate("SettingsWindow", "Composite Quorvel markup into captures when the backend supports it.")
                    SettingsWindow.SmSwitch {
                        objectName: "includeAnnotationsSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.captureIncludeAnnotations
                        onToggled: value => settingsManager.setCaptureIncludeAnnotations(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Copy to clipboard")
                    sub: qsTranslate("SettingsWindow", "Place each screenshot on the system clipboard.")
                    SettingsWindow.SmSwitch {
                        objectName: "copyToClipboardSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.captureCopyToClipboard
                        onToggled: value => settingsManager.setCaptureCopyToClipboard(value)
                    }
                }
                SettingsWindow.SettingRow {
                    objectName: "openEditorRow"
                    label: qsTranslate("SettingsWindow", "Open in editor")
                    sub: qsTranslate("SettingsWindow", "Markup editor is staged for a later pass.")
                    SoonPill {
                        objectName: "soonPill"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Shutter sound")
                    sub: qsTranslate("SettingsWindow", "Optional audio cue.")
                    last: true
                    SettingsWindow.SmSwitch {
                        objectName: "shutterSoundSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.captureShutterSound
                        onToggled: value => settingsManager.setCaptureShutterSound(value)
                    }
                }
            }
        }

        SettingsWindow.SettingCard {
            objectName: "snipCard"
            width: parent.width
            height: capModeCol.implicitHeight
            Column {
                id: capModeCol
                objectName: "capModeCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Full-screen snip")
                    sub: qsTranslate("SettingsWindow", "Captures the active display instantly.")
                    ValueText {
                        objectName: "fullScreenSnipText"
                        text: capPage.shortcutText("captureFullScreen")
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Rectangular snip")
                    sub: qsTranslate("SettingsWindow", "Drag to select a region on the active display.")
                    last: true
                    ValueText {
                        objectName: "regionSnipText"
                        text: capPage.shortcutText("captureRegion")
                    }
                }
            }
        }

        SettingsWindow.SettingCard {
            objectName: "recordingCard"
            visible: capPage.recordingOffered
            width: parent.width
            height: visible ? capRecordCol.implicitHeight : 0
            Column {
                id: capRecordCol
                objectName: "capRecordCol"
                width: parent.width
                // This build records MP4 with H.264 on every platform.
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Format")
                    sub: qsTranslate("SettingsWindow", "MP4, H.264 — fixed.")
                    ValueText {
                        objectName: "recordFormatText"
                        text: "MP4 / H.264"
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Frame rate")
                    sub: qsTranslate("SettingsWindow", "Fixed at 30 fps.")
                    ValueText {
                        text: "30 fps"
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Video quality")
                    sub: qsTranslate("SettingsWindow", "Auto bitrate by resolution. Higher quality creates larger files.")
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AppTheme.px(4)
                        Repeater {
                            model: capPage.recordQualityOptions
                            delegate: ChoiceChip {
                                required property string modelData
                                required property int index
                                objectName: "recordQualityChip_" + index
                                label: modelData
                                active: settingsManager.recordQuality === index
                                onChosen: settingsManager.setRecordQuality(index)
                            }
                        }
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Open folder after recording")
                    sub: qsTranslate("SettingsWindow", "Opens the save folder automatically when recording stops.")
                    last: true
                    SettingsWindow.SmSwitch {
                        objectName: "openFolderAfterStopSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.recordOpenFolderAfterStop
                        onToggled: value => settingsManager.setRecordOpenFolderAfterStop(value)
                    }
                }
            }
        }
    }
}
