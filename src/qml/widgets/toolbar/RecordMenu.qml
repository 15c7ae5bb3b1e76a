import QtQuick
import QuorvelApp

// The record menu under the pill. Only "Record display" works; it records the control display. Like the
// capture menu it covers the whole toolbar while open, and a press outside its panel only closes it.
Item {
    id: recordMenu

    property Item toolbar: null
    property Item button: null
    // The pill the panel hangs under: the item holding the row the slot sits in.
    property Item pill: button && button.parent ? button.parent.parent : null

    visible: false
    z: 200

    MouseArea {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: recordMenu.visible = false
    }

    // Most runs never open the menu: its panel is built at the first opening and kept.
    Loader {
        id: panelLoader
        active: false
        sourceComponent: Component {
            Rectangle {
                id: recordMenuPanel
                objectName: "recordMenuPanel"

                // Built already open: it starts closed and follows the menu from here, so the first opening
                // fades and grows in like every later one.
                property bool shown: false
                Component.onCompleted: shown = Qt.binding(() => recordMenu.visible)

                readonly property real pillLeft: recordMenu.pill ? recordMenu.pill.x : 0
                readonly property real pillRight: recordMenu.pill ? recordMenu.pill.x + recordMenu.pill.width : 0
                readonly property real buttonLeft: recordMenu.pill && recordMenu.button
                    ? recordMenu.pill.x + recordMenu.button.parent.x + recordMenu.button.x : 0

                // Under the slot, kept within the pill; where the pill is narrower than the panel its left edge
                // wins.
                x: Math.max(pillLeft, Math.min(buttonLeft, pillRight - width))
                y: recordMenu.pill ? recordMenu.pill.y + recordMenu.pill.height + AppTheme.px(6) : 0
                // Wide enough for the widest row, up to px(320) and never wider than the pill; a longer label
                // elides.
                readonly property real widestRow: {
                    let widest = 0
                    for (let i = 0; i < recordMenuCol.children.length; ++i) {
                        const row = recordMenuCol.children[i]
                        if (row.visible && row.implicitWidth > widest)
                            widest = row.implicitWidth
                    }
                    return widest
                }
                width: Math.max(AppTheme.px(220),
                                Math.min(widestRow + AppTheme.px(12), AppTheme.px(320), pillRight - pillLeft))
                height: recordMenuCol.implicitHeight + AppTheme.px(12)
                radius: AppTheme.px(10)
                color: "#F012151A"
                border.color: AppTheme.borderHi
                border.width: 1
                transformOrigin: Item.Top
                opacity: shown ? 1 : 0
                scale: shown ? 1 : 0.96
                Behavior on opacity {
                    NumberAnimation { duration: AppTheme.durationNormal; easing.type: Easing.OutQuad }
                }
                Behavior on scale {
                    NumberAnimation { duration: AppTheme.durationNormal; easing.type: Easing.OutCubic }
                }

                // Presses on the panel's padding, the divider and the disabled rows stop here and keep the menu open.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                }

                Column {
                    id: recordMenuCol
                    // Laid out at once rather than at the next frame: the panel takes its size from it now.
                    Component.onCompleted: forceLayout()
                    objectName: "recordMenuCol"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: AppTheme.px(6)
                    topPadding: AppTheme.px(6)
                    spacing: 0

                    CtxItem {
                        objectName: "rectangleRecordingRow"
                        iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/record-rectangle.svg"
                        iconAccentSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/record-rectangle-dot.svg"
                        label: qsTranslate("FloatingToolbar", "Rectangle recording")
                        disabled: true
                    }
                    CtxItem {
                        objectName: "windowRecordingRow"
                        iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/record-window.svg"
                        iconAccentSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/record-window-dot.svg"
                        label: qsTranslate("FloatingToolbar", "Window recording")
                        disabled: true
                    }
                    Rectangle {
                        objectName: "divider"
                        width: recordMenuCol.width - AppTheme.px(12)
                        height: 1
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: "#14FFFFFF"
                    }
                    CtxItem {
                        objectName: "recordDisplayRow"
                        iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/record-display.svg"
                        iconAccentSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/record-display-dot.svg"
                        label: qsTranslate("FloatingToolbar", "Record display")
                        onTriggered: {
                            recordMenu.visible = false
                            appController.startRecording()
                        }
                    }
                }
            }
        }
    }
    onVisibleChanged: if (visible) panelLoader.active = true
}
