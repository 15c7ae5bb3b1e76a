import QtQuick
import QuorvelApp

// The capture menu under the pill. It covers the whole toolbar while open: a press anywhere outside its panel
// closes it and goes no further. Its own visibility is the open state the toolbar's height rule reads.
Item {
    id: captureMenu

    property Item toolbar: null
    property Item button: null
    // The pill the panel hangs under: the item holding the row the button sits in.
    property Item pill: button && button.parent ? button.parent.parent : null

    visible: false
    z: 200

    MouseArea {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: captureMenu.visible = false
    }

    // Most runs never open the menu: its panel is built at the first opening and kept.
    Loader {
        id: panelLoader
        active: false
        sourceComponent: Component {
            Rectangle {
                id: captureMenuPanel
                objectName: "captureMenuPanel"

                // Built already open: it starts closed and follows the menu from here, so the first opening
                // fades and grows in like every later one.
                property bool shown: false
                Component.onCompleted: shown = Qt.binding(() => captureMenu.visible)

                readonly property real pillLeft: captureMenu.pill ? captureMenu.pill.x : 0
                readonly property real pillRight: captureMenu.pill ? captureMenu.pill.x + captureMenu.pill.width : 0
                readonly property real buttonLeft: captureMenu.pill && captureMenu.button
                    ? captureMenu.pill.x + captureMenu.button.parent.x + captureMenu.button.x : 0

                // Under the button, kept within the pill; where the pill is narrower than the panel its left
                // edge wins.
                x: Math.max(pillLeft, Math.min(buttonLeft, pillRight - width))
                y: captureMenu.pill ? captureMenu.pill.y + captureMenu.pill.height + AppTheme.px(6) : 0
                // Wide enough for the widest row, up to px(320) and never wider than the pill; a longer label
                // elides.
                readonly property real widestRow: {
                    let widest = 0
                    for (let i = 0; i < captureMenuCol.children.length; ++i) {
                        const row = captureMenuCol.children[i]
                        if (row.visible && row.implicitWidth > widest)
                            widest = row.implicitWidth
                    }
                    return widest
                }
                width: Math.max(AppTheme.px(220),
                                Math.min(widestRow + AppTheme.px(12), AppTheme.px(320), pillRight - pillLeft))
                height: captureMenuCol.implicitHeight + AppTheme.px(12)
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

                // Presses on the panel's padding and on the disabled row stop here and keep the menu open.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                }

                Column {
                    id: captureMenuCol
                    // Laid out at once rather than at the next frame: the panel takes its size from it now.
                    Component.onCompleted: forceLayout()
                    objectName: "captureMenuCol"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: AppTheme.px(6)
                    topPadding: AppTheme.px(6)
                    spacing: 0

                    CtxItem {
                        objectName: "regionRow"
                        iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/snip-rectangle.svg"
                        label: qsTranslate("FloatingToolbar", "Rectangle snip")
                        shortcut: captureMenu.toolbar && captureMenu.toolbar.hotkeysRevision >= 0
                                  ? captureMenu.toolbar.shortcutLabel("captureRegion") : ""
                        onTriggered: {
                            captureMenu.visible = false
                            appController.captureRegion()
                        }
                    }
                    CtxItem {
                        objectName: "windowRow"
                        iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/snip-window.svg"
                        label: qsTranslate("FloatingToolbar", "Window snip")
                        disabled: true
                    }
                    CtxItem {
                        objectName: "fullScreenRow"
                        iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/snip-fullscreen.svg"
                        label: qsTranslate("FloatingToolbar", "Full screen snip")
                        shortcut: captureMenu.toolbar && captureMenu.toolbar.hotkeysRevision >= 0
                                  ? captureMenu.toolbar.shortcutLabel("captureFullScreen") : ""
                        onTriggered: {
                            captureMenu.visible = false
                            appController.captureFullScreen()
                        }
                    }
                }
            }
        }
    }
    onVisibleChanged: if (visible) panelLoader.active = true
}
