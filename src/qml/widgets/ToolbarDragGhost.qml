import QtQuick
import QtQuick.Layouts
import QuorvelApp

// A still likeness of the toolbar that follows the controller's move rectangle while the toolbar is moved
// between displays. It never takes input: the pointer passes through to whatever lies below.
Window {
    id: root

    readonly property rect moveRect: appController.toolbarMoveVisualRect
    // Shown in the middle of a move, it must never take the keyboard from the user's application: the window
    // manager is told it wants no focus, and Qt shows it without asking for activation.
    readonly property bool _q_showWithoutActivating: true

    color: "transparent"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
           | Qt.WindowDoesNotAcceptFocus
    visible: appController.toolbarMoving && appController.toolbarVisible
    // Openbox, for one, honours an empty input shape only when told of it after it has framed the window, so
    // each time the ghost comes on screen Qt sets it once more, at its first frame (after the framing).
    property bool inputShapeRefreshed: false
    onVisibleChanged: {
        if (!visible)
            inputShapeRefreshed = false
    }
    onAfterAnimating: {
        if (inputShapeRefreshed)
            return
        inputShapeRefreshed = true
        flags = flags & ~Qt.WindowTransparentForInput
        flags = flags | Qt.WindowTransparentForInput
    }

    x: Math.round(moveRect.x)
    y: Math.round(moveRect.y)
    width: Math.max(1, Math.round(moveRect.width))
    height: Math.max(1, Math.round(moveRect.height))

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: AppTheme.px(14)
        // Never narrower than its row: a narrow window cuts the pill rather than squeezing it.
        width: Math.max(row.implicitWidth + AppTheme.px(20), root.width - AppTheme.px(20))
        height: AppTheme.toolbarChromeHeight
        radius: AppTheme.cornerRadius
        color: AppTheme.surface
        border.color: AppTheme.border
        border.width: 1
        opacity: 0.96

        RowLayout {
            id: row
            objectName: "row"
            anchors.centerIn: parent
            spacing: AppTheme.px(4)

            Repeater {
                model: ["spotlight", "pen", "arrow", "rectangle", "circle", "highlighter"]
                delegate: Rectangle {
                    required property string modelData
                    readonly property bool current: modelData === appController.currentTool
                    objectName: "tool_" + modelData
                    Layout.preferredWidth: AppTheme.toolbarButtonHeight
                    Layout.preferredHeight: AppTheme.toolbarButtonHeight
                    radius: AppTheme.cornerSmall
                    color: current ? AppTheme.accentSoft : "transparent"
                    border.color: current ? AppTheme.accent : "transparent"
                    border.width: current ? 1 : 0

                    Image {
                        anchors.centerIn: parent
                        width: AppTheme.px(16)
                        height: AppTheme.px(16)
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "qrc:/qt/qml/QuorvelApp/src/assets/icons/" + modelData + ".svg"
                        opacity: 0.9
                    }
                }
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: AppTheme.px(22)
                color: AppTheme.border
            }

            Repeater {
                model: [AppTheme.red, AppTheme.yellow, AppTheme.green, AppTheme.blue, AppTheme.magenta]
                delegate: Rectangle {
                    required property color modelData
                    required property int index
                    // Same comparison as the toolbar's swatches: the texts, without regard to case.
                    readonly property bool current: String(modelData).toLowerCase()
                                                    === String(appController.currentPenColor).toLowerCase()
                    objectName: "swatch_" + index
                    Layout.preferredWidth: AppTheme.px(18)
                    Layout.preferredHeight: AppTheme.px(18)
                    radius: width / 2
                    color: modelData
                    border.width: 1
                    border.color: current ? AppTheme.accent : "#28FFFFFF"
                }
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: AppTheme.px(22)
                color: AppTheme.border
            }

            Rectangle {
                objectName: "sizeMock"
                Layout.preferredWidth: AppTheme.px(54)
                Layout.preferredHeight: AppTheme.toolbarButtonHeight
                radius: AppTheme.cornerSmall
                color: "#08FFFFFF"

                Rectangle {
                    anchors.left: parent.left
                    anchors.leftMargin: AppTheme.px(8)
                    anchors.verticalCenter: parent.verticalCenter
                    width: AppTheme.px(30)
                    height: AppTheme.px(4)
                    radius: height / 2
                    color: AppTheme.accent
                    opacity: 0.85
                }
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: AppTheme.px(22)
                color: AppTheme.border
            }

            Rectangle {
                objectName: "gripMock"
                Layout.preferredWidth: AppTheme.toolbarButtonWidth
                Layout.preferredHeight: AppTheme.toolbarButtonHeight
                radius: AppTheme.cornerSmall
                color: "#10FFFFFF"

                Grid {
                    anchors.centerIn: parent
                    columns: 2
                    rows: 3
                    columnSpacing: AppTheme.px(3)
                    rowSpacing: AppTheme.px(3)
                    Repeater {
                        model: 6
                        delegate: Rectangle {
                            width: AppTheme.px(3)
                            height: AppTheme.px(3)
                            radius: width / 2
                            color: AppTheme.textMute
                        }
                    }
                }
            }
        }
    }
}
