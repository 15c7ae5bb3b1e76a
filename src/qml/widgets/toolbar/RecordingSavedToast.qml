import QtQuick
import QuorvelApp

// Announces a finished recording for four seconds under the pill and offers to open its folder. It belongs
// to the toolbar, so it hides with it while its own timer runs on; the toolbar publishes its area as toastRect.
Rectangle {
    id: recSavedToast

    property Item toolbar: null
    property Item pill: null
    property string savedPath: ""

    function show(path) {
        savedPath = path
        opacity = 1
        hideTimer.restart()
    }

    // Without recording the toast never shows, and its link takes no input.
    enabled: appController.recordingAvailable
    anchors.horizontalCenter: pill ? pill.horizontalCenter : undefined
    anchors.top: pill ? pill.bottom : undefined
    anchors.topMargin: AppTheme.px(10)
    width: toastRow.implicitWidth + AppTheme.px(20)
    height: AppTheme.px(32)
    radius: AppTheme.px(8)
    color: "#E0101318"
    border.color: AppTheme.borderHi
    border.width: 1
    z: 300
    opacity: 0
    visible: opacity > 0
    Behavior on opacity {
        NumberAnimation { duration: 180; easing.type: Easing.Linear }
    }

    Timer {
        id: hideTimer
        objectName: "hideTimer"
        interval: 4000
        repeat: false
        onTriggered: recSavedToast.opacity = 0
    }

    Connections {
        target: appController
        function onRecordingSaved(path) {
            if (appController.recordingAvailable)
                recSavedToast.show(path)
        }
    }

    Row {
        id: toastRow
        objectName: "toastRow"
        anchors.centerIn: parent
        spacing: AppTheme.px(6)

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2713"
            color: "#5FD87D"
            font.pixelSize: AppTheme.px(11)
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "toastTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("FloatingToolbar", "Recording saved")
            color: AppTheme.text
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.px(11)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u00B7"
            color: AppTheme.textMute
            font.pixelSize: AppTheme.px(11)
        }
        Text {
            id: toastOpenLink
            objectName: "toastOpenLink"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("FloatingToolbar", "Show in folder")
            color: AppTheme.accent
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.px(11)

            MouseArea {
                objectName: "toastOpenLinkMA"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    appController.setOverlayEnabled(false)
                    appController.revealInFolder(recSavedToast.savedPath)
                    recSavedToast.opacity = 0
                }
            }
        }
    }
}
