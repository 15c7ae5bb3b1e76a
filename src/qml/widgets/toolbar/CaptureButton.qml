import QtQuick
import QtQuick.Layouts
import QuorvelApp

// Placeholder: sits in the toolbar's row.
Item {
    property Item toolbar: null
    property Item menu: null
    Layout.preferredWidth: AppTheme.px(44)
    Layout.preferredHeight: AppTheme.toolbarButtonHeight
}
