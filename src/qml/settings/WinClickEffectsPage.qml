import QtQuick
import QtQuick.Controls
import QuorvelApp

// Click Effects page of the Windows settings panel: the ripple switch, the three button colours, ripple size and
// duration, and a static preview of the three colours.
Flickable {
    id: fxPage
    objectName: "clickEffectsPage"

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: fxCol.implicitHeight + 40
    ScrollBar.vertical: ScrollBar {}

    // Seven fixed swatches, the same in both themes. A click only asks for the colour: the ring moves when the
    // store announces it.
    component ClickColorRow: Row {
        id: colorRow
        property string selectedColor: "#F4A65A"
        readonly property var swatches: [ "#F4A65A", "#F05D5D", "#F4C24A", "#5EC27A", "#5DA8F0", "#C57BE0", "#ECEEF2" ]
        signal picked(string color)

        function normalizedColor(value) {
            if (value === undefined || value === null)
                return ""
            return String(value).toLowerCase()
        }

        spacing: AppTheme.px(6)
        height: AppTheme.px(28)
        width: swatches.length * AppTheme.px(22) + (swatches.length - 1) * AppTheme.px(6)

        Repeater {
            model: colorRow.swatches
            delegate: Rectangle {
                id: swatch
                required property string modelData
                required property int index
                readonly property bool selected: colorRow.normalizedColor(colorRow.selectedColor)
                                                 === colorRow.normalizedColor(modelData)
                objectName: "swatch_" + index
                anchors.verticalCenter: parent.verticalCenter
                width: AppTheme.px(22)
                height: width
                radius: AppTheme.px(11)
                color: modelData
                border.width: selected ? 2 : 1
                border.color: selected ? AppTheme.accent : AppTheme.winItemActive
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: colorRow.picked(swatch.modelData)
                }
            }
        }
    }

    component PreviewRipple: Item {
        id: previewRipple
        property real centerRatio: 0.5
        property color rippleColor: AppTheme.accent
        property string label: ""

        width: AppTheme.px(82)
        height: AppTheme.px(82)
        x: (parent ? parent.width : 0) * centerRatio - width / 2
        y: (parent ? parent.height : 0) / 2 - height / 2

        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                anchors.centerIn: parent
                width: AppTheme.px(40 + 10 * index)
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 1.5
                border.color: previewRipple.rippleColor
                opacity: 0.7 - 0.22 * index
            }
        }
        Rectangle {
            objectName: "rippleDot"
            anchors.centerIn: parent
            width: AppTheme.px(10)
            height: width
            radius: AppTheme.px(5)
            color: previewRipple.rippleColor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: previewRipple.height / 2 + 32
            text: previewRipple.label
            color: previewRipple.rippleColor
            font.family: AppTheme.monoFamily
            font.pixelSize: AppTheme.px(10)
            font.weight: Font.Normal
        }
    }

    Column {
        id: fxCol
        objectName: "fxCol"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.px(28)
        spacing: AppTheme.px(14)

        Text {
            text: qsTranslate("SettingsWindow", "Click Effects")
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeHeader
            font.bold: true
            font.family: AppTheme.fontFamily
        }
        Text {
            text: qsTranslate("SettingsWindow", "Make mouse clicks visible during recordings and demos.")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
            bottomPadding: AppTheme.px(6)
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: fxVisualCol.implicitHeight
            Column {
                id: fxVisualCol
                objectName: "fxVisualCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Visualize clicks")
                    sub: qsTranslate("SettingsWindow", "Master toggle for ripple effects.")
                    SettingsWindow.SmSwitch {
                        objectName: "rippleEnabledSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.clickRippleEnabled
                        onToggled: value => settingsManager.setClickRippleEnabled(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Left click color")
                    ClickColorRow {
                        objectName: "leftColorRow"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        selectedColor: settingsManager.leftClickColor
                        onPicked: color => settingsManager.setLeftClickColor(color)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Right click color")
                    ClickColorRow {
                        objectName: "rightColorRow"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        selectedColor: settingsManager.rightClickColor
                        onPicked: color => settingsManager.setRightClickColor(color)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Middle click color")
                    last: true
                    ClickColorRow {
                        objectName: "middleColorRow"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        selectedColor: settingsManager.middleClickColor
                        onPicked: color => settingsManager.setMiddleClickColor(color)
                    }
                }
            }
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: fxTuneCol.implicitHeight
            Column {
                id: fxTuneCol
                objectName: "fxTuneCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Ripple size")
                    SettingsWindow.SmSlider {
                        objectName: "rippleSizeSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 20
                        to: 120
                        suffix: " px"
                        value: settingsManager.rippleSize
                        onMoved: v => settingsManager.setRippleSize(Math.round(v))
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Duration")
                    SettingsWindow.SmSlider {
                        objectName: "rippleDurationSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 200
                        to: 1500
                        suffix: " ms"
                        value: settingsManager.rippleDuration
                        onMoved: v => settingsManager.setRippleDuration(Math.round(v))
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Show during screen recording")
                    sub: qsTranslate("SettingsWindow", "Detected via OS capture API.")
                    last: true
                    SettingsWindow.SmSwitch {
                        objectName: "showDuringRecordingSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.showClicksDuringRecording
                        onToggled: value => settingsManager.setShowClicksDuringRecording(value)
                    }
                }
            }
        }

        Text {
            text: qsTranslate("SettingsWindow", "PREVIEW")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeCaption
            font.weight: Font.DemiBold
            font.family: AppTheme.monoFamily
            font.letterSpacing: 1.2
            topPadding: AppTheme.px(4)
        }

        // Fixed dark colours: the preview stays dark in the light theme.
        Rectangle {
            objectName: "clickPreview"
            width: parent.width
            height: AppTheme.px(100)
            radius: AppTheme.px(10)
            clip: true
            border.width: 1
            border.color: "#08FFFFFF"
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1F2733" }
                GradientStop { position: 1.0; color: "#11141A" }
            }

            PreviewRipple {
                objectName: "previewLeft"
                centerRatio: 0.20
                rippleColor: settingsManager.leftClickColor
                label: "L"
            }
            PreviewRipple {
                objectName: "previewRight"
                centerRatio: 0.50
                rippleColor: settingsManager.rightClickColor
                label: "R"
            }
            PreviewRipple {
                objectName: "previewMiddle"
                centerRatio: 0.80
                rippleColor: settingsManager.middleClickColor
                label: "M"
            }
        }
    }
}
