import QtQuick
import QuorvelApp

// A popup menu that lives inside its parent's scene (no window of its own), so it opens inside the
// transparent overlay windows. While open it covers its parent; a left press outside the panel closes it.
Item {
    id: menu

    property real atX: 0
    property real atY: 0
    default property alias items: rowColumn.children

    function popup(x, y) {
        atX = x
        atY = y
        visible = true
    }

    function close() {
        visible = false
    }

    // The widest row's own width: the panel grows towards it so no label has to elide, up to px(320).
    function widestRow(column) {
        let widest = 0
        for (let i = 0; i < column.children.length; ++i) {
            const row = column.children[i]
            if (row.visible && row.implicitWidth > widest)
                widest = row.implicitWidth
        }
        return widest
    }

    anchors.fill: parent
    visible: false
    z: 200

    MouseArea {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: menu.close()
    }

    Rectangle {
        id: panel
        objectName: "panel"
        width: Math.min(AppTheme.px(320), Math.max(AppTheme.px(220), menu.widestRow(rowColumn) + AppTheme.px(12)))
        height: rowColumn.implicitHeight + AppTheme.px(12)
        // Opens away from the edge it would cross; the tests are strict, so ending on the edge still fits.
        x: menu.atX + width > menu.width ? menu.atX - width : menu.atX
        y: menu.atY + height > menu.height ? menu.atY - height : menu.atY
        radius: AppTheme.px(10)
        color: "#F0161B22"
        border.width: 1
        border.color: AppTheme.borderHi
        transformOrigin: Item.Center
        scale: menu.visible ? 1.0 : 0.88
        opacity: menu.visible ? 1.0 : 0.0

        Behavior on scale {
            NumberAnimation { duration: 100; easing.type: Easing.OutBack }
        }
        Behavior on opacity {
            NumberAnimation { duration: 100; easing.type: Easing.OutQuad }
        }

        // Presses on the panel's margins, separators and disabled rows stop here and keep the menu open.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
        }

        Column {
            id: rowColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: AppTheme.px(6)
            topPadding: AppTheme.px(6)
            spacing: 0
        }
    }
}
