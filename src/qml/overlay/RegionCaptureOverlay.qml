import QtQuick
import QuorvelApp

// The layer on which the user drags the rectangle for a screenshot of part of the control display. The values
// it reports are logical pixels of the heads-up window, which covers the control display.
Item {
    id: root
    anchors.fill: parent
    z: 150
    focus: true

    property real selX: 0
    property real selY: 0
    property real selW: 0
    property real selH: 0
    property bool selecting: false
    readonly property bool hasSelection: selW > 4 && selH > 4

    signal committed(real x, real y, real w, real h)
    signal cancelled()

    // Every showing starts empty: the previous request's rectangle is never drawn again.
    onVisibleChanged: {
        if (visible) {
            selX = 0
            selY = 0
            selW = 0
            selH = 0
            selecting = false
        }
    }

    Keys.onEscapePressed: (event) => {
        event.accepted = true
        root.selecting = false
        root.cancelled()
    }

    Rectangle {
        objectName: "dimAbove"
        color: "#88000000"
        x: 0; y: 0
        width: root.width
        height: root.selY
    }
    Rectangle {
        objectName: "dimBelow"
        color: "#88000000"
        x: 0; y: root.selY + root.selH
        width: root.width
        height: Math.max(0, root.height - (root.selY + root.selH))
    }
    Rectangle {
        objectName: "dimLeft"
        color: "#88000000"
        x: 0; y: root.selY
        width: root.selX
        height: root.selH
    }
    Rectangle {
        objectName: "dimRight"
        color: "#88000000"
        x: root.selX + root.selW; y: root.selY
        width: Math.max(0, root.width - (root.selX + root.selW))
        height: root.selH
    }

    Rectangle {
        id: frame
        objectName: "selectionFrame"
        x: root.selX
        y: root.selY
        width: root.selW
        height: root.selH
        visible: root.hasSelection
        color: "transparent"
        border.width: AppTheme.px(2)
        border.color: AppTheme.accent

        Rectangle {
            id: sizeLabel
            objectName: "sizeLabel"
            visible: root.selW > AppTheme.px(90) && root.selH > AppTheme.px(32)
            anchors.horizontalCenter: parent.horizontalCenter
            y: AppTheme.px(6)
            width: dimLabel.implicitWidth + AppTheme.px(16)
            height: AppTheme.px(22)
            radius: AppTheme.px(4)
            color: "#CC000000"

            Text {
                id: dimLabel
                objectName: "dimLabel"
                anchors.centerIn: parent
                text: Math.floor(root.selW + 0.5) + " × " + Math.floor(root.selH + 0.5)
                color: "white"
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.monoFamily
            }
        }

        Repeater {
            model: [[0, 0, 0, 0], [1, 0, -1, 0], [0, 1, 0, -1], [1, 1, -1, -1]]
            delegate: Rectangle {
                required property var modelData
                width: AppTheme.px(8)
                height: AppTheme.px(8)
                radius: AppTheme.px(2)
                color: AppTheme.accent
                x: modelData[0] * (root.selW - AppTheme.px(8)) + modelData[2] * AppTheme.px(1)
                y: modelData[1] * (root.selH - AppTheme.px(8)) + modelData[3] * AppTheme.px(1)
            }
        }
    }

    MouseArea {
        id: dragArea
        objectName: "dragArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.CrossCursor
        property real startX: 0
        property real startY: 0

        onPressed: (mouse) => {
            startX = mouse.x
            startY = mouse.y
            root.selX = mouse.x
            root.selY = mouse.y
            root.selW = 0
            root.selH = 0
            root.selecting = true
        }
        onPositionChanged: (mouse) => {
            if (!pressed)
                return
            const x1 = Math.min(startX, mouse.x)
            const y1 = Math.min(startY, mouse.y)
            root.selX = x1
            root.selY = y1
            root.selW = Math.max(startX, mouse.x) - x1
            root.selH = Math.max(startY, mouse.y) - y1
        }
        onReleased: {
            // An Esc during the drag has already ended the request.
            if (!root.selecting)
                return
            root.selecting = false
            if (root.hasSelection)
                root.committed(root.selX, root.selY, root.selW, root.selH)
            else
                root.cancelled()
        }
    }

    Rectangle {
        id: hint
        objectName: "hint"
        anchors.centerIn: parent
        visible: !root.selecting && !root.hasSelection
        width: hintText.implicitWidth + AppTheme.px(24)
        height: AppTheme.px(36)
        radius: AppTheme.px(8)
        color: "#CC000000"

        Text {
            id: hintText
            objectName: "hintText"
            anchors.centerIn: parent
            text: qsTr("Drag to select a region  ·  Esc to cancel")
            color: "white"
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
        }
    }
}
