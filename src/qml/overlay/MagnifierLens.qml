import QtQuick
import QuorvelApp

// The magnifier as the user sees it: a round lens centred on the cursor with its ring, rim and zoom badge,
// hidden while the cursor is over an interactive control.
Item {
    id: root

    property bool active: false
    property real windowGlobalX: 0
    property real windowGlobalY: 0
    property real lensSize: AppTheme.px(208)
    property real zoomFactor: 2.0
    signal zoomChanged(real newZoom)

    // An inactive lens follows nothing: the pointer moving must not touch an item that is not shown.
    readonly property point cursor: active ? appController.mousePosition : Qt.point(0, 0)
    readonly property bool blockedByControls: appController.settingsVisible
                                              || rectContains(appController.toolbarRect, cursor)
                                              || rectContains(appController.helpButtonRect, cursor)
                                              || rectContains(appController.shortcutCardRect, cursor)
                                              || rectContains(appController.toastRect, cursor)
                                              || rectContains(appController.modalRect, cursor)
    readonly property string badgeText: zoomText(zoomFactor)
    readonly property alias lensItem: lensImage

    function rectContains(r, p) {
        if (!r || !(r.width > 0) || !(r.height > 0))
            return false
        return r.x <= p.x && p.x <= r.x + r.width && r.y <= p.y && p.y <= r.y + r.height
    }

    // One decimal, halves upwards, without a trailing ".0".
    function zoomText(zoom) {
        return (Math.round(zoom * 10) / 10).toFixed(1).replace(".0", "") + "x"
    }

    // One wheel step of 0.25; reported only when the bounded result differs.
    function stepZoom(angleDeltaY) {
        const next = Math.min(4.0, Math.max(1.25, zoomFactor + (angleDeltaY > 0 ? 0.25 : -0.25)))
        if (Math.abs(next - zoomFactor) > 1e-9)
            zoomChanged(next)
    }

    width: lensSize
    height: lensSize
    visible: active && !blockedByControls
    enabled: false
    opacity: 0
    scale: 0.94
    z: 52

    // Placed on the cursor only while shown: a hidden lens that moved would still cost the window a frame.
    Binding on x {
        when: root.visible
        value: Math.floor(root.cursor.x - root.windowGlobalX - root.lensSize / 2 + 0.5)
        restoreMode: Binding.RestoreNone
    }
    Binding on y {
        when: root.visible
        value: Math.floor(root.cursor.y - root.windowGlobalY - root.lensSize / 2 + 0.5)
        restoreMode: Binding.RestoreNone
    }

    // Fades in and grows when shown; hides at once, so no animation runs on a hidden lens.
    onVisibleChanged: {
        if (visible) {
            appearAnimation.restart()
        } else {
            appearAnimation.stop()
            opacity = 0
            scale = 0.94
        }
    }
    Component.onCompleted: if (visible) appearAnimation.restart()

    ParallelAnimation {
        id: appearAnimation
        NumberAnimation {
            target: root; property: "opacity"; to: 1
            duration: AppTheme.durationNormal; easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: root; property: "scale"; to: 1
            duration: AppTheme.durationNormal; easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        id: halo
        anchors.fill: parent
        anchors.margins: -AppTheme.px(4)
        radius: width / 2
        color: "transparent"
        border.width: AppTheme.px(8)
        border.color: "#10FFFFFF"
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: width / 2
        color: "#101418"
        border.width: AppTheme.px(1.5)
        border.color: "#4CFFFFFF"
        layer.enabled: root.visible
    }

    MagnifierLensItem {
        id: lensImage
        objectName: "lensImage"
        anchors.fill: parent
        anchors.margins: AppTheme.px(3)
        active: root.visible
        zoomFactor: root.zoomFactor
    }

    Rectangle {
        id: rim
        anchors.fill: lensImage
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: "#18FFFFFF"
    }

    Rectangle {
        id: badge
        objectName: "badge"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: AppTheme.px(20)
        anchors.bottomMargin: AppTheme.px(18)
        width: badgeLabel.implicitWidth + AppTheme.px(14)
        height: AppTheme.px(22)
        radius: AppTheme.px(7)
        color: "#A0000000"
        border.width: 1
        border.color: "#26FFFFFF"

        Text {
            id: badgeLabel
            anchors.centerIn: parent
            text: root.badgeText
            color: "white"
            font.pixelSize: AppTheme.px(11)
            font.family: AppTheme.monoFamily
            font.weight: Font.DemiBold
        }
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => root.stepZoom(event.angleDelta.y)
    }
}
