import QtQuick
import QuorvelApp

// Sets the brush size of the drawing tools, or the spotlight radius while the spotlight is the tool, by a
// press or a drag along a short track. It shows the stored values only, so changes made elsewhere move it too.
Row {
    id: sizeScrubber
    spacing: AppTheme.px(8)
    leftPadding: AppTheme.px(8)
    rightPadding: AppTheme.px(8)

    Item {
        id: sizePreview
        objectName: "sizePreview"
        // Clamped before scaling: sizes 1 and 2 share the smallest dot, 18 and up the largest.
        property int sz: sizeSlider.isSpotlight
                         ? AppTheme.px(14)
                         : AppTheme.px(Math.min(20, Math.max(4, settingsManager.brushSize + 2)))
        width: sz
        height: AppTheme.toolbarButtonHeight
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            objectName: "previewDot"
            anchors.centerIn: parent
            width: sizePreview.sz
            height: sizePreview.sz
            radius: sizePreview.sz / 2
            border.width: 1
            color: sizeSlider.isSpotlight ? "#66FFFFFF" : appController.currentPenColor
            border.color: sizeSlider.isSpotlight ? AppTheme.text : "transparent"
        }
    }

    Item {
        id: sizeSlider
        objectName: "sizeSlider"

        readonly property bool isSpotlight: appController.currentTool === "spotlight"
        readonly property int minSize: isSpotlight ? 60 : 1
        readonly property int maxSize: isSpotlight ? 400 : 32
        readonly property real curVal: isSpotlight ? settingsManager.spotlightRadius
                                                   : settingsManager.brushSize
        readonly property real frac: (curVal - minSize) / (maxSize - minSize)

        width: AppTheme.px(70)
        height: AppTheme.toolbarButtonHeight
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            id: track
            objectName: "track"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: AppTheme.px(4)
            radius: height / 2
            color: AppTheme.surface3

            Rectangle {
                objectName: "fill"
                width: sizeSlider.frac * track.width
                height: track.height
                radius: 2
                color: AppTheme.accent
            }
            Rectangle {
                objectName: "glow"
                width: AppTheme.px(20)
                height: width
                radius: width / 2
                color: AppTheme.accent
                anchors.verticalCenter: parent.verticalCenter
                x: sizeSlider.frac * (track.width - AppTheme.px(14)) - AppTheme.px(3)
                opacity: sliderMA.containsMouse || sliderMA.pressed ? 0.22 : 0
                Behavior on opacity {
                    NumberAnimation { duration: 100 }
                }
            }
            Rectangle {
                id: thumb
                objectName: "thumb"
                width: AppTheme.px(14)
                height: width
                radius: width / 2
                color: "white"
                border.color: "#30000000"
                border.width: 1
                anchors.verticalCenter: parent.verticalCenter
                x: sizeSlider.frac * (track.width - width)
            }
        }

        MouseArea {
            id: sliderMA
            objectName: "sliderMA"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton

            // The pointer maps over the whole area while the thumb travels the track less its width.
            function updateSize(mouseX) {
                const f = Math.max(0, Math.min(1, mouseX / width))
                const val = Math.floor(sizeSlider.minSize + f * (sizeSlider.maxSize - sizeSlider.minSize)
                                       + 0.5)
                if (sizeSlider.isSpotlight)
                    settingsManager.setSpotlightRadius(val)
                else
                    settingsManager.setBrushSize(val)
            }

            onPressed: mouse => updateSize(mouse.x)
            onPositionChanged: mouse => {
                if (pressed)
                    updateSize(mouse.x)
            }
        }
    }

    Text {
        objectName: "sizeReadout"
        anchors.verticalCenter: parent.verticalCenter
        width: AppTheme.px(38)
        horizontalAlignment: Text.AlignRight
        text: sizeSlider.curVal + "px"
        color: AppTheme.textDim
        font.pixelSize: AppTheme.fontSizeCaption
        font.family: AppTheme.monoFamily
        font.weight: Font.Medium
    }
}
