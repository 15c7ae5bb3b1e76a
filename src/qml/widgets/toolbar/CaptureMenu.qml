import QtQuick
import QuorvelApp

// Placeholder: fills the toolbar and is visible exactly while the menu is open.
Item {
    property Item toolbar: null
    property Item button: null
    visible: false
}
