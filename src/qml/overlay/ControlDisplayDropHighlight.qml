import QtQuick
import QuorvelApp

// Marks the display under the cursor while the floating toolbar is dragged or moved, saying what dropping it
// there will do.
Item {
    id: root
    anchors.fill: parent

    property string displayId: ""
    readonly property bool targetEnabled: appController.toolbarDragTargetEnabled
    readonly property bool currentControlDisplay: displayId === displayManager.controlDisplayId
    readonly property string labelText: currentControlDisplay ? "Current control display"
                                                              : targetEnabled ? "Move controls here"
                                                                              : "Enable display first"

    visible: (appController.toolbarDragging || appController.toolbarMoving)
             && appController.toolbarDragTargetDisplayId === displayId
    opacity: visible ? 1.0 : 0.0
    z: 80

    Behavior on opacity {
        NumberAnimation { duration: 90; easing.type: Easing.OutQuad }
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        anchors.margins: AppTheme.px(10)
        radius: AppTheme.px(12)
        border.width: 2
        color: root.targetEnabled ? "#0FF4C95D" : "#0FFFFFFF"
        border.color: root.targetEnabled ? "#88F4C95D" : "#55FFFFFF"
    }

    Rectangle {
        id: pill
        objectName: "pill"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppTheme.px(56)
        width: label.implicitWidth + AppTheme.px(28)
        height: AppTheme.controlHeight
        radius: AppTheme.cornerSmall
        color: "#E014171C"
        border.width: 1
        border.color: root.targetEnabled ? "#44F4C95D" : "#22FFFFFF"

        Text {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            text: root.labelText
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.fontSizeCaption
            font.weight: Font.DemiBold
            color: root.targetEnabled ? "#F4C95D" : AppTheme.textDim
        }
    }
}
