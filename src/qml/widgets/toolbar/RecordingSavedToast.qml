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
        fadeOut.stop()
        fadeIn.start()
        hideTimer.restart()
    }

    // Fades out from wherever it is; a toast already gone stays as it is.
    function hide() {
        fadeIn.stop()
        if (opacity > 0)
            fadeOut.start()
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

    // Faded in a few steps rather than at every refresh: each change is a frame of the display-sized heads-up
    // window. The first step shows at once; each fade starts from the current opacity.
    SteppedAnimation {
        id: fadeIn
        objectName: "fadeIn"
        target: recSavedToast
        property: "opacity"
        to: 1
        duration: 180
        easingType: Easing.Linear
    }
    SteppedAnimation {
        id: fadeOut
        objectName: "fadeOut"
        target: recSavedToast
        property: "opacity"
        to: 0
        duration: 180
        easingType: Easing.Linear
    }

    Timer {
        id: hideTimer
        objectName: "hideTimer"
        interval: 4000
        repeat: false
        onTriggered: recSavedToast.hide()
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
                    recSavedToast.hide()
                }
            }
        }
    }
}
