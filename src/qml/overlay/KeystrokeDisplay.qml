import QtQuick
import QuorvelApp

// The presenter's last key combination near the bottom of the control display: one cap per key, "+" between the
// caps and the name of the command the combination is bound to. Independent of the window's other chrome: it
// keeps showing keys while the overlay is paused or a screenshot is taken, and it takes no input.
Item {
    id: keystrokeHud

    property var parts: []
    property string actionLabel: ""
    readonly property int hotkeysRevision: settingsManager.hotkeysRevision

    readonly property int position: settingsManager.keystrokePosition
    // The order decides which label a combination shared by two actions gets.
    readonly property var commandLabels: [
        ["toggleOverlay", "Pause"], ["openSettings", "Settings"], ["cursor", "Cursor"], ["spotlight", "Spotlight"],
        ["pen", "Pen"], ["arrow", "Arrow"], ["rectangle", "Rect"], ["circle", "Ellipse"],
        ["highlighter", "Highlight"], ["exitToCursor", "Cursor"], ["undo", "Undo"], ["redo", "Redo"],
        ["clear", "Clear"], ["quit", "Quit"]
    ]

    width: hudContent.width
    height: hudContent.height
    enabled: false

    // Where the display must not stand (window coordinates; empty for nowhere): the host passes the shortcut
    // card while it is shown, and a display that would overlap it stands above it instead.
    property rect keepClearRect: Qt.rect(0, 0, 0, 0)

    // Placed by x and y rather than by anchors: an anchor switched off by binding it to undefined does not
    // re-place the item, so a change of position would only show after a restart.
    readonly property real hostWidth: parent ? parent.width : 0
    readonly property real hostHeight: parent ? parent.height : 0
    readonly property real restingX: position === 0 ? AppTheme.px(40)
                                   : position === 2 ? hostWidth - width - AppTheme.px(40)
                                                    : Math.round((hostWidth - width) / 2)
    readonly property real restingY: hostHeight - AppTheme.px(120) - height
    readonly property bool overlapsKeepClear: keepClearRect.width > 0 && keepClearRect.height > 0
        && restingX < keepClearRect.x + keepClearRect.width && keepClearRect.x < restingX + width
        && restingY < keepClearRect.y + keepClearRect.height && keepClearRect.y < restingY + height
    x: restingX
    y: overlapsKeepClear ? Math.max(0, keepClearRect.y - AppTheme.px(12) - height) : restingY

    // The command name of a combo, "" when no action in the table is bound to exactly that text. Reads the
    // revision so a binding on it would follow rebinding; a label already shown keeps the binding it was made with.
    function commandLabel(combo) {
        if (hotkeysRevision < 0)
            return ""
        for (let i = 0; i < commandLabels.length; ++i) {
            if (settingsManager.hotkeyForAction(commandLabels[i][0]) === combo)
                return commandLabels[i][1]
        }
        return ""
    }

    // The cap text of one part of a combo: the key the combo names "Win" is the Super key on Linux.
    function capText(part) {
        return AppTheme.isLinux && part === "Win" ? "Super" : part
    }

    // Changes the caps in place: a cap that stays keeps its item and only changes its text, so no frame is ever
    // drawn between the old caps and the new ones.
    function updateCaps(texts) {
        for (let i = 0; i < texts.length; ++i) {
            if (i >= capsModel.count)
                capsModel.append({ "text": texts[i] })
            else if (capsModel.get(i).text !== texts[i])
                capsModel.setProperty(i, "text", texts[i])
        }
        if (capsModel.count > texts.length)
            capsModel.remove(texts.length, capsModel.count - texts.length)
    }

    function showKeystroke(combo) {
        if (!settingsManager.keystrokesEnabled) {
            state = "hidden"
            return
        }
        parts = combo.split("+").map(capText)
        updateCaps(parts)
        actionLabel = commandLabel(combo)
        state = "visible"
        hudHideTimer.restart()
    }

    Connections {
        target: appController
        function onKeystrokeChanged() { keystrokeHud.showKeystroke(appController.lastKeystroke) }
    }
    Connections {
        target: settingsManager
        function onKeystrokesEnabledChanged() {
            if (!settingsManager.keystrokesEnabled)
                keystrokeHud.state = "hidden"
        }
    }

    // One entry per cap, changed in place by updateCaps().
    ListModel {
        id: capsModel
    }

    Timer {
        id: hudHideTimer
        objectName: "hudHideTimer"
        interval: settingsManager.keystrokeFadeMs
        repeat: false
        onTriggered: keystrokeHud.state = "hidden"
    }

    Row {
        id: hudContent
        objectName: "hudContent"
        anchors.centerIn: parent
        spacing: AppTheme.px(10)

        Row {
            id: keyCapsRow
            objectName: "keyCapsRow"
            anchors.verticalCenter: parent.verticalCenter
            spacing: AppTheme.px(6)

            Repeater {
                model: capsModel

                Row {
                    id: capDelegate
                    required property string text
                    required property int index
                    spacing: AppTheme.px(6)

                    Rectangle {
                        objectName: "keyCap"
                        height: Math.max(AppTheme.keyCapMinHeight, capLabel.implicitHeight + AppTheme.px(16))
                        width: Math.max(capLabel.implicitWidth + AppTheme.px(24), height)
                        radius: AppTheme.cornerSmall
                        color: "#30000000"
                        border.color: "#60FFFFFF"
                        border.width: 1

                        Text {
                            id: capLabel
                            objectName: "capLabel"
                            anchors.centerIn: parent
                            text: capDelegate.text
                            color: "#FFFFFFFF"
                            font.pixelSize: AppTheme.keyCapFontSize
                            font.weight: Font.DemiBold
                            font.family: AppTheme.fontFamily
                        }
                    }

                    Text {
                        objectName: "capSeparator"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+"
                        color: "#70FFFFFF"
                        font.pixelSize: AppTheme.fontSizeTitle
                        font.family: AppTheme.fontFamily
                        visible: capDelegate.index < capsModel.count - 1
                    }
                }
            }
        }

        Text {
            id: actionText
            objectName: "actionLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: keystrokeHud.actionLabel !== ""
            text: keystrokeHud.actionLabel
            color: "#EAF0F8"
            font.pixelSize: AppTheme.fontSizeBody
            font.weight: Font.DemiBold
            font.family: AppTheme.fontFamily
        }
    }

    // Shown and hidden in a few steps rather than at every refresh: each frame repaints the display-sized window.
    // The first frame of a shown cap is already visible, and a change of state starts from wherever the last one
    // had got to; setting the state that is already current starts nothing.
    opacity: 0.0
    scale: 0.92
    state: "hidden"
    states: [
        State { name: "hidden" },
        State { name: "visible" }
    ]
    onStateChanged: {
        const show = state === "visible"
        capFade.to = show ? 1.0 : 0.0
        capFade.duration = show ? 140 : 220
        capFade.easingType = show ? Easing.OutQuad : Easing.InQuad
        capZoom.to = show ? 1.0 : 0.92
        capZoom.duration = show ? 180 : 220
        capZoom.easingType = show ? Easing.OutBack : Easing.InQuad
        // Two frames to show a cap, two to hide it.
        capFade.stepMs = capZoom.stepMs = show ? 90 : 110
        capFade.start()
        capZoom.start()
    }

    SteppedAnimation {
        id: capFade
        objectName: "capFade"
        target: keystrokeHud
        property: "opacity"
    }
    SteppedAnimation {
        id: capZoom
        objectName: "capZoom"
        target: keystrokeHud
        property: "scale"
    }
}
