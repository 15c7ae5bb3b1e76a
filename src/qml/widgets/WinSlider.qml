import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuorvelApp

// A labelled horizontal slider with a readout. It never writes `value`: it reports the user's move and
// its owner stores the new value.
ColumnLayout {
    id: control

    property string label: ""
    property string description: ""
    property real value: 0
    property real from: 0
    property real to: 100
    property string unit: ""

    signal moved(real newValue)

    readonly property string readoutText: Math.round(value) + (unit !== "" ? " " + unit : "")

    Layout.fillWidth: true
    spacing: AppTheme.px(8)

    RowLayout {
        Layout.fillWidth: true

        ColumnLayout {
            spacing: AppTheme.px(2)

            Text {
                objectName: "title"
                text: control.label
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSizeBody
                font.family: AppTheme.fontFamily
            }

            Text {
                objectName: "description"
                visible: control.description !== ""
                text: control.description
                color: AppTheme.textSecondary
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.fontFamily
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            objectName: "readout"
            text: control.readoutText
            color: AppTheme.textSecondary
            font.pixelSize: AppTheme.fontSizeCaption
            font.family: AppTheme.fontFamily
            horizontalAlignment: Text.AlignRight
            Layout.minimumWidth: AppTheme.px(48)
        }
    }

    Slider {
        id: slider
        objectName: "slider"
        Layout.fillWidth: true
        from: control.from
        to: control.to
        // A drag moves the handle without breaking this binding, so the owner's next write still lands.
        value: control.value
        onMoved: control.moved(slider.value)

        background: Item {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            implicitWidth: AppTheme.px(200)
            implicitHeight: AppTheme.px(4)
            width: slider.availableWidth
            height: AppTheme.px(4)

            Rectangle {
                objectName: "track"
                anchors.fill: parent
                radius: height / 2
                color: "#3AFFFFFF"
            }

            Rectangle {
                objectName: "fill"
                width: slider.visualPosition * parent.width
                height: AppTheme.px(4)
                radius: height / 2
                color: AppTheme.accentColor
                Behavior on width {
                    NumberAnimation { duration: AppTheme.durationFast }
                }
            }
        }

        handle: Rectangle {
            objectName: "handle"
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            implicitWidth: AppTheme.px(20)
            implicitHeight: AppTheme.px(20)
            width: AppTheme.px(20)
            height: width
            radius: width / 2
            color: slider.pressed ? "#E0E0E0" : "white"
            border.width: 2
            border.color: AppTheme.accentColor
            Behavior on color {
                ColorAnimation { duration: AppTheme.durationFast }
            }
        }
    }
}
