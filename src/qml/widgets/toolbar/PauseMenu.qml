import QtQuick
import QtQuick.Controls
import QuorvelApp

// The pause menu, below the left end of the pill: pause or resume, the settings panel, about and quit. Each
// row hides the menu before its action runs. Its texts belong to the toolbar's translation context.
Rectangle {
    id: pauseMenu

    property Item toolbar: null

    function shortcutLabel(actionId) {
        return toolbar ? toolbar.shortcutLabel(actionId) : ""
    }

    component MenuItem: Item {
        id: menuRow

        property Item menu: null
        property string label: ""
        property string shortcut: ""
        property string iconSource: ""
        property bool danger: false

        signal triggered()

        // The label ends px(12) before the shortcut and elides; the row asks for the width that shows both whole.
        readonly property real labelLeft: iconSource !== "" ? AppTheme.px(36) : AppTheme.px(10)
        readonly property real labelRightSpace: shortcut !== "" ? shortcutText.implicitWidth + AppTheme.px(22)
                                                                : AppTheme.px(10)

        implicitWidth: labelLeft + labelText.implicitWidth + labelRightSpace
        width: parent ? parent.width : 0
        height: AppTheme.menuItemHeight

        Rectangle {
            anchors.fill: parent
            radius: AppTheme.px(7)
            color: miMA.containsMouse ? "#10FFFFFF" : "transparent"
            Behavior on color {
                ColorAnimation { duration: 60 }
            }
        }

        ToolButton {
            objectName: "icon"
            visible: menuRow.iconSource !== ""
            enabled: false
            background: null
            padding: 0
            implicitWidth: AppTheme.px(18)
            implicitHeight: AppTheme.px(18)
            x: AppTheme.px(10)
            anchors.verticalCenter: parent.verticalCenter
            icon.source: menuRow.iconSource
            icon.width: AppTheme.px(16)
            icon.height: AppTheme.px(16)
            icon.color: menuRow.danger ? "#F05D5D" : miMA.containsMouse ? AppTheme.text : AppTheme.textDim
        }

        Text {
            id: labelText
            objectName: "label"
            x: menuRow.labelLeft
            width: Math.max(0, menuRow.width - menuRow.labelLeft - menuRow.labelRightSpace)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: menuRow.label
            color: menuRow.danger ? "#F05D5D" : AppTheme.text
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
        }

        Text {
            id: shortcutText
            objectName: "shortcut"
            anchors.right: parent.right
            anchors.rightMargin: AppTheme.px(10)
            anchors.verticalCenter: parent.verticalCenter
            text: menuRow.shortcut
            color: menuRow.danger ? "#80F05D5D" : AppTheme.textMute
            font.pixelSize: AppTheme.fontSizeCaption
            font.family: AppTheme.monoFamily
        }

        MouseArea {
            id: miMA
            objectName: "miMA"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            // The menu is gone before the row's action runs.
            onClicked: {
                if (menuRow.menu)
                    menuRow.menu.visible = false
                menuRow.triggered()
            }
        }
    }

    // Wide enough for the widest row, up to px(320); a longer label elides.
    readonly property real widestRow: {
        const rows = menuLoader.item ? menuLoader.item.children : []
        let widest = 0
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            if (row.visible && row.implicitWidth > widest)
                widest = row.implicitWidth
        }
        return widest
    }

    visible: false
    width: Math.max(AppTheme.px(230), Math.min(widestRow + AppTheme.px(12), AppTheme.px(320)))
    height: menuLoader.height + AppTheme.px(12)
    radius: AppTheme.px(12)
    color: "#F012151A"
    border.width: 1
    border.color: AppTheme.borderHi
    transformOrigin: Item.Top
    opacity: visible ? 1.0 : 0.0
    scale: visible ? 1.0 : 0.96

    Behavior on opacity {
        NumberAnimation { duration: AppTheme.durationNormal }
    }
    Behavior on scale {
        NumberAnimation { duration: AppTheme.durationNormal; easing.type: Easing.OutBack }
    }

    // Presses inside the panel that no row takes keep the menu open.
    MouseArea {
        anchors.fill: parent
    }

    // Most runs never open the menu: its rows are built at the first opening and kept.
    Loader {
        id: menuLoader
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.px(6)
        active: false
        sourceComponent: Component {
            Column {
                id: menuCol
                // Laid out at once rather than at the next frame: the panel takes its size from it now.
                Component.onCompleted: forceLayout()
                objectName: "menuCol"
                spacing: 0

                MenuItem {
                    objectName: "pauseRow"
                    menu: pauseMenu
                    iconSource: appController.overlayEnabled ? "qrc:/qt/qml/QuorvelApp/src/assets/icons/pause.svg"
                                                             : "qrc:/qt/qml/QuorvelApp/src/assets/icons/play.svg"
                    label: appController.overlayEnabled ? qsTranslate("FloatingToolbar", "Pause overlay")
                                                        : qsTranslate("FloatingToolbar", "Resume overlay")
                    shortcut: pauseMenu.shortcutLabel("toggleOverlay")
                    onTriggered: appController.toggleOverlay()
                }
                MenuItem {
                    objectName: "settingsRow"
                    menu: pauseMenu
                    iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/settings.svg"
                    label: AppTheme.isLinux ? qsTranslate("FloatingToolbar", "Preferences…")
                                            : qsTranslate("FloatingToolbar", "Settings…")
                    shortcut: pauseMenu.shortcutLabel("openSettings")
                    onTriggered: appController.showSettings()
                }
                // There is no separate about view: the settings panel carries it.
                MenuItem {
                    objectName: "aboutRow"
                    menu: pauseMenu
                    iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/info.svg"
                    label: qsTranslate("FloatingToolbar", "About Quorvel")
                    onTriggered: appController.showSettings()
                }
                Rectangle {
                    x: (menuCol.width - width) / 2
                    width: menuCol.width - 8
                    height: 1
                    color: AppTheme.border
                }
                MenuItem {
                    objectName: "quitRow"
                    menu: pauseMenu
                    iconSource: "qrc:/qt/qml/QuorvelApp/src/assets/icons/power.svg"
                    danger: true
                    label: qsTranslate("FloatingToolbar", "Quit Quorvel")
                    shortcut: pauseMenu.shortcutLabel("quit")
                    onTriggered: {
                        if (pauseMenu.toolbar)
                            pauseMenu.toolbar.quitRequested()
                    }
                }
            }
        }
    }
    onVisibleChanged: if (visible) menuLoader.active = true
}
