import QtQuick
import QtQuick.Window
import QuorvelApp

// The record slot's two changing labels, the blinking "REC" and the recorded time, drawn in a small window of
// their own that lies exactly over the slot's label area while a recording runs. A blink step or a new second then
// repaints this small window instead of the whole display-sized heads-up window below, which leaves the two labels
// out meanwhile. The same Text items with the same font, colour and opacity at the same place give the same
// pixels over the slot. The window takes no input: clicks and hover fall through to the slot below.
Window {
    id: root
    objectName: "recordLabelsWindow"

    // The record slot whose labels are drawn here, and where that slot's top left corner lies on the desktop.
    property RecordSlot slot: null
    property point slotOrigin: Qt.point(0, 0)
    // Set once a frame of the labels has been swapped while the window is shown at full opacity.
    readonly property bool drawn: shownFrameSwapped

    readonly property Text recSource: slot ? slot.recLabelItem : null
    readonly property Text elapsedSource: slot ? slot.elapsedLabelItem : null
    // The labels' area in the slot, and its place on the desktop widened to whole pixels, so that each label keeps
    // the fraction of a pixel it has in the heads-up window.
    readonly property rect area: {
        if (!recSource || !elapsedSource)
            return Qt.rect(0, 0, 1, 1)
        const left = Math.min(recSource.x, elapsedSource.x)
        const top = Math.min(recSource.y, elapsedSource.y)
        const right = Math.max(recSource.x + recSource.width, elapsedSource.x + elapsedSource.width)
        const bottom = Math.max(recSource.y + recSource.height, elapsedSource.y + elapsedSource.height)
        return Qt.rect(left, top, right - left, bottom - top)
    }
    readonly property int areaLeft: Math.floor(slotOrigin.x + area.x)
    readonly property int areaTop: Math.floor(slotOrigin.y + area.y)

    // Shown without taking the keyboard from the presenter's application (Qt reads this property at every show).
    readonly property bool _q_showWithoutActivating: true
    color: "transparent"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
           | Qt.WindowDoesNotAcceptFocus
    x: areaLeft
    y: areaTop
    width: Math.max(1, Math.ceil(slotOrigin.x + area.x + area.width) - areaLeft)
    height: Math.max(1, Math.ceil(slotOrigin.y + area.y + area.height) - areaTop)

    // Until its first frame is on screen a newly mapped window shows whatever the compositor has for it: it stays
    // fully transparent until then, and again each time it is hidden.
    opacity: 0
    property bool shownFrameSwapped: false
    onVisibleChanged: {
        if (!visible) {
            opacity = 0
            shownFrameSwapped = false
            inputShapeRefreshed = false
        }
    }
    onFrameSwapped: {
        if (!visible)
            return
        if (opacity < 1) {
            opacity = 1
            // The next frame is composited at full opacity: only then are the labels shown here.
            requestUpdate()
            return
        }
        shownFrameSwapped = true
    }
    // Openbox honours an empty input shape only when told of it after it has framed the window, so each time the
    // window comes on screen Qt sets it once more, at its first frame.
    property bool inputShapeRefreshed: false
    onAfterAnimating: {
        if (inputShapeRefreshed)
            return
        inputShapeRefreshed = true
        flags = flags & ~Qt.WindowTransparentForInput
        flags = flags | Qt.WindowTransparentForInput
    }

    Text {
        id: recLabel
        objectName: "recLabel"
        x: root.slotOrigin.x + (root.recSource ? root.recSource.x : 0) - root.areaLeft
        y: root.slotOrigin.y + (root.recSource ? root.recSource.y : 0) - root.areaTop
        width: root.recSource ? root.recSource.width : 0
        height: root.recSource ? root.recSource.height : 0
        text: root.recSource ? root.recSource.text : ""
        color: root.recSource ? root.recSource.color : "transparent"
        font: root.recSource ? root.recSource.font : Qt.font({})
        opacity: root.slot ? root.slot.recLevel : 1
    }

    Text {
        id: elapsedLabel
        objectName: "elapsedLabel"
        x: root.slotOrigin.x + (root.elapsedSource ? root.elapsedSource.x : 0) - root.areaLeft
        y: root.slotOrigin.y + (root.elapsedSource ? root.elapsedSource.y : 0) - root.areaTop
        width: root.elapsedSource ? root.elapsedSource.width : 0
        height: root.elapsedSource ? root.elapsedSource.height : 0
        text: root.slot ? root.slot.elapsedString : ""
        color: root.elapsedSource ? root.elapsedSource.color : "transparent"
        font: root.elapsedSource ? root.elapsedSource.font : Qt.font({})
        elide: Text.ElideRight
    }
}
