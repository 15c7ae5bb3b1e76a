import QtQuick
import QuorvelApp

// Twelve further pen colours and the system colour dialog, opened by a right click on a swatch. Its text
// belongs to the toolbar's translation context.
CtxMenu {
    id: swatchCtxMenu

    property Item toolbar: null

    function sameColor(a, b) {
        return toolbar !== null && toolbar.normalizedColor(a) === toolbar.normalizedColor(b)
    }

    // Most runs never open the menu: its rows are built at the first opening and kept.
    Loader {
        id: rowsLoader
        width: parent ? parent.width : 0
        active: false
        // The menu's column takes the rows' height at once too, so the panel opens at its full size.
        onLoaded: parent.forceLayout()
        sourceComponent: Component {
            // The panel grows towards the widest row's wish; the palette takes the width it is given.
            Item {
                implicitWidth: customColour.implicitWidth
                implicitHeight: rows.implicitHeight

                Column {
                    id: rows
                    // Laid out at once rather than at the next frame: the panel takes its size from it now.
                    Component.onCompleted: forceLayout()
                    width: parent.width
                    spacing: 0

                    Item {
                        id: paletteBlock
                        objectName: "paletteBlock"

                        readonly property var extraColors: [
                            "#FF5252", "#FF8A80", "#FFD740", "#FFFF8D", "#69F0AE", "#B9F6CA",
                            "#40C4FF", "#80D8FF", "#EA80FC", "#E040FB", "#FF6D00", "#FF9E80"
                        ]

                        x: (parent.width - width) / 2
                        width: parent.width - 12
                        height: AppTheme.px(66)

                        Grid {
                            anchors.centerIn: parent
                            columns: 6
                            rows: 2
                            spacing: AppTheme.px(6)

                            Repeater {
                                model: paletteBlock.extraColors
                                delegate: Rectangle {
                                    id: extraColor
                                    required property string modelData
                                    objectName: "extra_" + modelData
                                    width: AppTheme.px(20)
                                    height: width
                                    radius: width / 2
                                    color: modelData
                                    border.width: 1
                                    border.color: swatchCtxMenu.sameColor(modelData, appController.currentPenColor)
                                                  ? AppTheme.accent : "#18FFFFFF"
                                    scale: extMA.containsMouse ? 1.15 : 1.0
                                    Behavior on scale {
                                        NumberAnimation { duration: 80 }
                                    }

                                    MouseArea {
                                        id: extMA
                                        objectName: "extMA"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        acceptedButtons: Qt.LeftButton
                                        onClicked: {
                                            appController.setCurrentPenColor(extraColor.modelData)
                                            swatchCtxMenu.close()
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        objectName: "paletteDivider"
                        x: (parent.width - width) / 2
                        width: parent.width - 12
                        height: 1
                        color: "#14FFFFFF"
                    }

                    CtxItem {
                        id: customColour
                        objectName: "customColour"
                        label: qsTranslate("FloatingToolbar", "Custom colour...")
                        // The dialog is modal: the menu stays open behind it and closes once it is gone.
                        onTriggered: {
                            appController.openColorDialog()
                            swatchCtxMenu.close()
                        }
                    }
                }
            }
        }
    }
    onVisibleChanged: if (visible) rowsLoader.active = true
}
