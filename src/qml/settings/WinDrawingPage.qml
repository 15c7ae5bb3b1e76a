import QtQuick
import QtQuick.Controls
import QuorvelApp

// Drawing page of the Windows settings panel: default tool and colour (also applied to the running overlay at
// once), brush width, stroke smoothing and four drawing switches.
Flickable {
    id: drawPage
    objectName: "drawingPage"

    // The panel's root, for its colour comparison.
    property Item panel: null

    readonly property var toolOptions: [
        { label: qsTranslate("SettingsWindow", "Pen"), id: "pen" },
        { label: qsTranslate("SettingsWindow", "Arrow"), id: "arrow" },
        { label: qsTranslate("SettingsWindow", "Rect"), id: "rectangle" },
        { label: qsTranslate("SettingsWindow", "Ellipse"), id: "circle" },
        { label: qsTranslate("SettingsWindow", "Highlight"), id: "highlighter" }
    ]
    // The sixth follows the panel theme, so the list is rebuilt when the theme changes.
    readonly property var colorOptions: [ AppTheme.red, AppTheme.yellow, AppTheme.green, AppTheme.blue,
                                          AppTheme.magenta, AppTheme.winText ]
    readonly property var smoothingOptions: [ "None", "Low", "Med", "High" ]

    function normalized(value) {
        return panel ? panel.normalizedColor(value) : (value ? String(value).toLowerCase() : "")
    }

    // Services get "#rrggbb" in lower case; the options are opaque, so the alpha form never occurs.
    function colorText(value) {
        return String(value).toLowerCase()
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: drawCol.implicitHeight + 40
    ScrollBar.vertical: ScrollBar {}

    component DrawChip: Rectangle {
        id: drawChip
        property string label: ""
        property bool active: false
        readonly property real labelWidth: dtLabel.implicitWidth
        signal chosen()

        height: AppTheme.px(26)
        radius: AppTheme.px(6)
        color: active ? AppTheme.accent : AppTheme.winItemBg
        border.width: 1
        border.color: active ? AppTheme.accent : AppTheme.winBorder

        Text {
            id: dtLabel
            objectName: "dtLabel"
            anchors.centerIn: parent
            text: drawChip.label
            color: drawChip.active ? "#1A1208" : AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeCaption
            font.family: AppTheme.fontFamily
            font.weight: Font.Normal
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onClicked: drawChip.chosen()
        }
    }

    Column {
        id: drawCol
        objectName: "drawCol"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.px(28)
        spacing: AppTheme.px(14)

        Text {
            text: qsTranslate("SettingsWindow", "Drawing")
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeHeader
            font.bold: true
            font.family: AppTheme.fontFamily
        }
        Text {
            text: qsTranslate("SettingsWindow", "Brush defaults and annotation behaviour.")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
            bottomPadding: AppTheme.px(6)
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: drawToolCol.implicitHeight
            Column {
                id: drawToolCol
                objectName: "drawToolCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Default tool")
                    sub: qsTranslate("SettingsWindow", "Active tool on overlay open")
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AppTheme.px(4)
                        Repeater {
                            model: drawPage.toolOptions
                            delegate: DrawChip {
                                required property var modelData
                                objectName: "toolChip_" + modelData.id
                                width: labelWidth + AppTheme.px(14)
                                label: modelData.label
                                active: settingsManager.defaultDrawingTool === modelData.id
                                onChosen: {
                                    settingsManager.setDefaultDrawingTool(modelData.id)
                                    appController.setTool(modelData.id)
                                }
                            }
                        }
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Default color")
                    sub: qsTranslate("SettingsWindow", "Starting pen color")
                    last: true
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AppTheme.px(6)
                        Repeater {
                            model: drawPage.colorOptions
                            delegate: Rectangle {
                                id: swatch
                                required property var modelData
                                required property int index
                                readonly property string colorText: drawPage.colorText(modelData)
                                readonly property bool selected: drawPage.normalized(colorText)
                                                                 === drawPage.normalized(settingsManager.defaultDrawingColor)
                                objectName: "colorSwatch_" + index
                                width: AppTheme.px(20)
                                height: width
                                radius: AppTheme.px(10)
                                color: modelData
                                border.width: 1
                                border.color: selected ? "#FFFFFFFF" : AppTheme.winItemHover
                                MouseArea {
                                    anchors.fill: parent
                                    acceptedButtons: Qt.LeftButton
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        settingsManager.setDefaultDrawingColor(swatch.colorText)
                                        appController.setCurrentPenColor(swatch.colorText)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: drawSliderCol.implicitHeight
            Column {
                id: drawSliderCol
                objectName: "drawSliderCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Brush size")
                    sub: qsTranslate("SettingsWindow", "Default stroke width (1-32 px)")
                    SettingsWindow.SmSlider {
                        objectName: "brushSizeSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 1
                        to: 32
                        suffix: " px"
                        value: settingsManager.brushSize
                        onMoved: v => settingsManager.setBrushSize(Math.round(v))
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Stroke smoothing")
                    sub: qsTranslate("SettingsWindow", "Curve interpolation level")
                    last: true
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AppTheme.px(4)
                        Repeater {
                            model: drawPage.smoothingOptions
                            delegate: DrawChip {
                                required property var modelData
                                required property int index
                                objectName: "smoothingChip_" + index
                                width: AppTheme.px(44)
                                label: modelData
                                active: settingsManager.strokeSmoothing === index
                                onChosen: settingsManager.setStrokeSmoothing(index)
                            }
                        }
                    }
                }
            }
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: drawToggleCol.implicitHeight
            Column {
                id: drawToggleCol
                objectName: "drawToggleCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Show toolbar while drawing")
                    sub: qsTranslate("SettingsWindow", "Auto-hide when disabled")
                    SettingsWindow.SmSwitch {
                        objectName: "showToolbarSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.showToolbarWhileDrawing
                        onToggled: value => settingsManager.setShowToolbarWhileDrawing(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Enable undo / redo")
                    sub: qsTranslate("SettingsWindow", "Keep stroke history in memory")
                    SettingsWindow.SmSwitch {
                        objectName: "undoRedoSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.undoRedoEnabled
                        onToggled: value => settingsManager.setUndoRedoEnabled(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Pressure sensitive")
                    sub: qsTranslate("SettingsWindow", "Vary width with stylus pressure")
                    SettingsWindow.SmSwitch {
                        objectName: "pressureSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.pressureSensitive
                        onToggled: value => settingsManager.setPressureSensitive(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Clear on pause")
                    sub: qsTranslate("SettingsWindow", "Wipe canvas when overlay pauses")
                    last: true
                    SettingsWindow.SmSwitch {
                        objectName: "clearOnPauseSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.clearOnPause
                        onToggled: value => settingsManager.setClearOnPause(value)
                    }
                }
            }
        }
    }
}
