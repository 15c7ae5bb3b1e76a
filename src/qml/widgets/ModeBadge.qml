import QtQuick
import QtQuick.Controls
import QuorvelApp

// The status chip of the heads-up window: the current mode and the hotkey that leaves it. A click pauses
// or resumes the overlay; nothing else is changed here.
Item {
    id: badge

    readonly property bool paused: !appController.overlayEnabled
    readonly property bool drawing: appController.overlayEnabled
                                    && appController.currentTool !== "spotlight"
                                    && appController.currentTool !== "cursor"
    readonly property int hotkeysRevision: settingsManager.hotkeysRevision
    readonly property var toolLabels: ({
        "cursor": qsTr("Cursor"),
        "spotlight": qsTr("Spotlight"),
        "pen": qsTr("Pen"),
        "arrow": qsTr("Arrow"),
        "rectangle": qsTr("Rectangle"),
        "circle": qsTr("Circle"),
        "highlighter": qsTr("Highlighter"),
        "eraser": qsTr("Eraser")
    })
    readonly property color dotColor: paused ? AppTheme.textMute : drawing ? AppTheme.green : AppTheme.accent
    readonly property string modeLabel: paused ? qsTr("Quorvel · Paused")
                                               : qsTr("Quorvel · %1").arg(toolLabels[appController.currentTool]
                                                                          || appController.currentTool)
    readonly property string modeHint: paused ? qsTr("%1 to resume").arg(shortcutLabel("toggleOverlay"))
                                              : drawing ? qsTr("%1 to cursor").arg(shortcutLabel("exitToCursor"))
                                                        : qsTr("%1 to pause").arg(shortcutLabel("toggleOverlay"))
    readonly property string tooltipText: paused ? qsTr("Click to resume overlay") : qsTr("Click to pause overlay")

    // The hotkey text of an action as the badge shows it; on Linux the Windows key is called Super.
    function shortcutLabel(actionId) {
        void badge.hotkeysRevision
        const sequence = settingsManager.hotkeyForAction(actionId) || ""
        return AppTheme.isLinux ? sequence.replace("Win", "Super") : sequence
    }

    implicitWidth: pill.width
    implicitHeight: pill.height

    Rectangle {
        id: pill
        objectName: "pill"
        height: AppTheme.px(32)
        width: badgeRow.implicitWidth + AppTheme.px(24)
        radius: AppTheme.px(10)
        color: "#DC141720"
        border.width: 1
        border.color: badgeMA.containsMouse ? AppTheme.borderHi : AppTheme.border
        scale: badgeMA.pressed ? 0.96 : 1.0
        transformOrigin: Item.Center

        Behavior on border.color {
            ColorAnimation { duration: AppTheme.durationFast }
        }
        Behavior on scale {
            NumberAnimation { duration: AppTheme.durationFast; easing.type: Easing.OutQuad }
        }

        ToolTip.visible: badgeMA.containsMouse
        ToolTip.delay: 600
        ToolTip.text: badge.tooltipText

        Row {
            id: badgeRow
            objectName: "badgeRow"
            anchors.centerIn: parent
            spacing: AppTheme.px(8)

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: AppTheme.px(8)
                height: AppTheme.px(8)

                Rectangle {
                    objectName: "statusDot"
                    anchors.fill: parent
                    radius: width / 2
                    color: badge.dotColor
                }

                Rectangle {
                    objectName: "glowRing"
                    anchors.centerIn: parent
                    visible: !badge.paused
                    width: AppTheme.px(14)
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: 1
                    border.color: badge.dotColor
                    opacity: 0.35
                }
            }

            Text {
                objectName: "modeText"
                anchors.verticalCenter: parent.verticalCenter
                text: badge.modeLabel
                color: AppTheme.text
                font.pixelSize: AppTheme.fontSizeCaption
                font.weight: Font.Medium
                font.family: AppTheme.fontFamily
            }

            Text {
                objectName: "hintText"
                anchors.verticalCenter: parent.verticalCenter
                text: badge.modeHint
                color: AppTheme.textMute
                font.pixelSize: AppTheme.fontSizeCaption
                font.weight: Font.Normal
                font.family: AppTheme.fontFamily
            }
        }

        MouseArea {
            id: badgeMA
            objectName: "badgeMA"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton
            onClicked: appController.toggleOverlay()
        }
    }
}
