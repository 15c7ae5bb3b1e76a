import QtQuick
import QtQuick.Controls
import QuorvelApp

// One row of a CtxMenu: optional icon, label and shortcut hint. It only reports a click; its menu's owner
// does the work and closes the menu.
Item {
    id: row

    property string label: ""
    property string shortcut: ""
    property string iconSource: ""
    // Drawn over the tinted icon in its own colours: the part of an icon that keeps its colour in every state
    // (the red dot of the record icons), dimmed when the row is disabled yet still red over the dimmed icon.
    property string iconAccentSource: ""
    property bool danger: false
    property bool disabled: false

    signal triggered()

    readonly property bool hovered: inputArea.containsMouse
    // The label never runs into the hint: it ends px(12) before it (or before the row's right margin) and elides.
    // The row asks for the width that shows both whole; its menu grows towards that within its own limit.
    readonly property real labelLeft: iconSource !== "" ? AppTheme.px(36) : AppTheme.px(12)
    readonly property real labelRightSpace: shortcut !== "" ? hintText.implicitWidth + AppTheme.px(24) : AppTheme.px(12)

    implicitWidth: labelLeft + labelText.implicitWidth + labelRightSpace
    implicitHeight: AppTheme.menuItemHeight
    width: parent ? parent.width : 0
    height: implicitHeight

    Rectangle {
        id: hoverPlate
        objectName: "hoverPlate"
        anchors.fill: parent
        radius: AppTheme.px(6)
        color: row.hovered && !row.disabled ? "#18FFFFFF" : "transparent"
        Behavior on color {
            ColorAnimation { duration: 60 }
        }
    }

    // A tool button only draws the tinted icon; it never takes input.
    ToolButton {
        id: iconButton
        objectName: "icon"
        visible: row.iconSource !== ""
        enabled: false
        x: AppTheme.px(10)
        anchors.verticalCenter: parent.verticalCenter
        width: AppTheme.px(18)
        height: AppTheme.px(18)
        padding: 0
        background: null
        icon.source: row.iconSource
        icon.width: AppTheme.px(16)
        icon.height: AppTheme.px(16)
        icon.color: row.disabled ? "#40FFFFFF"
                                 : row.danger ? "#F05D5D"
                                              : row.hovered ? AppTheme.text : AppTheme.textDim
    }

    ToolButton {
        id: iconAccent
        objectName: "iconAccent"
        visible: iconButton.visible && row.iconAccentSource !== ""
        enabled: false
        anchors.fill: iconButton
        padding: 0
        background: null
        icon.source: row.iconAccentSource
        icon.width: iconButton.icon.width
        icon.height: iconButton.icon.height
        // A transparent colour leaves the icon's own colours.
        icon.color: "transparent"
        opacity: row.disabled ? 0.5 : 1.0
    }

    Text {
        id: labelText
        objectName: "label"
        x: row.labelLeft
        width: Math.max(0, row.width - row.labelLeft - row.labelRightSpace)
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.label
        color: row.disabled ? "#40FFFFFF" : row.danger ? "#FF6B6B" : AppTheme.text
        font.pixelSize: AppTheme.fontSizeBody
        font.family: AppTheme.fontFamily
    }

    Text {
        id: hintText
        objectName: "hint"
        visible: row.shortcut !== ""
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.px(12)
        anchors.verticalCenter: parent.verticalCenter
        text: row.shortcut
        color: row.disabled ? "#28FFFFFF" : "#50FFFFFF"
        font.pixelSize: AppTheme.fontSizeCaption
        font.family: AppTheme.monoFamily
    }

    MouseArea {
        id: inputArea
        objectName: "inputArea"
        anchors.fill: parent
        hoverEnabled: true
        // A disabled row lets the press fall to the panel, which swallows it and keeps the menu open.
        acceptedButtons: row.disabled ? Qt.NoButton : Qt.LeftButton
        cursorShape: row.disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: row.triggered()
    }
}
