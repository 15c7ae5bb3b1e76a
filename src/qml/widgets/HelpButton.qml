import QtQuick
import QuorvelApp

// The round "?" button of the shortcut card: a tap toggles the pinned card, holding it peeks at the card.
// It only reports gestures; its owner keeps the card's state and feeds it back through isOpen.
Item {
    id: button

    property bool isOpen: false
    property bool _held: false

    signal toggled()
    signal peekStarted()
    signal peekEnded()

    width: AppTheme.helpButtonSize
    height: AppTheme.helpButtonSize

    Timer {
        id: holdTimer
        objectName: "holdTimer"
        interval: 200
        repeat: false
        running: false
        onTriggered: {
            button._held = true
            button.peekStarted()
        }
    }

    Rectangle {
        id: disc
        objectName: "disc"
        anchors.fill: parent
        radius: width / 2
        border.width: 1
        border.color: button.isOpen ? "transparent" : inputArea.containsMouse ? AppTheme.borderHi : AppTheme.border
        color: button.isOpen ? AppTheme.accent
                             : inputArea.pressed ? Qt.rgba(42 / 255, 48 / 255, 58 / 255, 0.95)
                                                 : inputArea.containsMouse ? Qt.rgba(30 / 255, 35 / 255, 42 / 255, 0.92)
                                                                           : Qt.rgba(20 / 255, 23 / 255, 28 / 255, 0.86)
        Behavior on color {
            ColorAnimation { duration: 120 }
        }

        Rectangle {
            id: hoverRing
            objectName: "hoverRing"
            anchors.centerIn: parent
            width: AppTheme.px(42)
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: AppTheme.accent
            opacity: !button.isOpen && inputArea.containsMouse ? 0.35 : 0
            Behavior on opacity {
                NumberAnimation { duration: 180 }
            }
        }

        Text {
            id: glyph
            objectName: "glyph"
            anchors.centerIn: parent
            text: "?"
            color: button.isOpen ? "#1A1208" : AppTheme.accent
            font.pixelSize: AppTheme.px(15)
            font.weight: Font.DemiBold
            font.family: AppTheme.fontFamily
            Behavior on color {
                ColorAnimation { duration: 120 }
            }
        }
    }

    MouseArea {
        id: inputArea
        objectName: "inputArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton
        onPressed: holdTimer.start()
        onReleased: {
            holdTimer.stop()
            if (button._held) {
                button._held = false
                button.peekEnded()
            } else {
                button.toggled()
            }
        }
        // A press taken away (grab lost, button hidden) ends like a release without toggling: the timer
        // must not fire later and turn the next tap into a stray peek end.
        onCanceled: {
            holdTimer.stop()
            if (button._held) {
                button._held = false
                button.peekEnded()
            }
        }
    }
}
