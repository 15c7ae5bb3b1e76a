import QtQuick
import QuorvelApp

// Placeholder: the recording-saved toast under the toolbar pill.
Item {
    property Item toolbar: null
    property Item pill: null
    opacity: 0
}
