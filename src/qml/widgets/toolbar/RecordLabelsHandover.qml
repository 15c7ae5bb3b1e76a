import QtQuick
import QtQuick.Window
import QuorvelApp

// Hands the record slot's changing labels to a small window of their own while `wanted` holds, and back to the
// window the slot is in when it stops holding, without a frame in which neither shows them: the small window is
// shown first and the slot leaves its labels out only once that window has swapped a frame; the slot draws them
// again first and the small window goes only once the slot's window has swapped a frame. The small window exists
// only between the two, so nothing of it stays in memory after a recording.
Item {
    id: handover

    // The record slot, the window it is drawn in, and the slot's top left corner on the desktop.
    property RecordSlot slot: null
    property Window host: null
    property point slotOrigin: Qt.point(0, 0)
    // Whether the small window should show the labels now.
    property bool wanted: false

    // While true the small window exists (it may still be on its way in or out).
    property bool held: false
    readonly property var labelsWindow: loader.item

    function sync() {
        if (!slot)
            return
        if (wanted) {
            held = true
            if (loader.item && loader.item.drawn)
                slot.labelsElsewhere = true
            return
        }
        const wasElsewhere = slot.labelsElsewhere
        slot.labelsElsewhere = false
        // With the labels never left out, or the host not on screen, there is no frame of the host to wait for.
        if (!wasElsewhere || !host || !host.visible)
            release()
    }

    // Unmapped at once: the loader only deletes the window later, and a screenshot may be taken before then.
    function release() {
        if (loader.item)
            loader.item.visible = false
        held = false
    }

    onWantedChanged: sync()
    onSlotChanged: sync()
    Component.onCompleted: sync()

    Connections {
        target: handover.host
        // The host's first frame with the labels back in it: the small window may go.
        function onFrameSwapped() {
            if (handover.held && !handover.wanted && handover.slot && !handover.slot.labelsElsewhere)
                handover.release()
        }
        function onVisibleChanged() { handover.sync() }
    }

    Loader {
        id: loader
        active: handover.held
        sourceComponent: Component {
            RecordLabelsWindow {
                slot: handover.slot
                slotOrigin: handover.slotOrigin
                transientParent: handover.host
                visible: handover.host !== null && handover.host.visible
                onDrawnChanged: handover.sync()
            }
        }
    }
}
