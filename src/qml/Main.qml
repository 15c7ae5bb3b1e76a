import QtQuick
import QtQuick.Window

// The control window: a transparent, frameless window over the control display.
Window {
    id: root
    objectName: "root"
    visible: true
    color: "transparent"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    title: "Quorvel"
}
