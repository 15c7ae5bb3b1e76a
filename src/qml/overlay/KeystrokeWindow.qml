import QtQuick
import QtQuick.Window
import QuorvelApp

// The keystroke display in a small window of its own: a band across the control display, as tall as the caps,
// standing where the caps stand. A cap then repaints only this band instead of the whole display-sized heads-up
// window. The band lies below the heads-up window (the window manager keeps both above the control display's
// overlay window) and takes no input: clicks and hover fall through to what is below.
// While keystrokes are shown at all the band stays mapped, empty and drawing nothing between caps: mapping a window
// anew at each key press would put the window manager and the compositor between the key and its cap. It is
// unmapped while keystrokes are off (once the last cap has faded), and whenever the heads-up window is hidden, so a
// screenshot leaves both out alike.
Window {
    id: root
    objectName: "keystrokeWindow"

    // The heads-up window the caps belong to: the band follows its display, place and size.
    property Window host: null
    // Where the caps must not stand, in the heads-up window's coordinates (see KeystrokeDisplay).
    property alias keepClearRect: display.keepClearRect
    readonly property alias display: display

    // Room around the caps for their zoom, which overshoots full size a little as they come in.
    readonly property int margin: AppTheme.px(8)
    // The band's height is known before the first cap is laid out, so the window is mapped at its final size:
    // the tallest of a cap, a "+" sign and the command name.
    FontMetrics {
        id: capMetrics
        font.pixelSize: AppTheme.keyCapFontSize
        font.weight: Font.DemiBold
        font.family: AppTheme.fontFamily
    }
    FontMetrics {
        id: separatorMetrics
        font.pixelSize: AppTheme.fontSizeTitle
        font.family: AppTheme.fontFamily
    }
    FontMetrics {
        id: labelMetrics
        font.pixelSize: AppTheme.fontSizeBody
        font.weight: Font.DemiBold
        font.family: AppTheme.fontFamily
    }
    readonly property int contentHeight: Math.ceil(Math.max(AppTheme.keyCapMinHeight,
                                                             capMetrics.height + AppTheme.px(16),
                                                             separatorMetrics.height, labelMetrics.height,
                                                             display.height))
    // The caps' bottom edge in the heads-up window: it does not depend on how wide or tall the caps are laid out.
    readonly property real contentBottom: display.overlapsKeepClear
                                          ? Math.max(display.height, display.keepClearRect.y - AppTheme.px(12))
                                          : display.restingY + display.height

    // Shown without taking the keyboard from the presenter's application (Qt reads this property at every show).
    readonly property bool _q_showWithoutActivating: true
    color: "transparent"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
           | Qt.WindowDoesNotAcceptFocus
    // Kept with the heads-up window by the window manager: transient for the same window.
    transientParent: host ? host.transientParent : null
    screen: host ? host.screen : Qt.application.screens[0]
    x: host ? host.x : 0
    y: (host ? host.y : 0) + Math.floor(contentBottom) + margin - height
    width: host ? host.width : 1
    height: contentHeight + 2 * margin
    visible: host !== null && host.visible && (settingsManager.keystrokesEnabled || display.showing)

    // Until its first frame is on screen a newly mapped window shows whatever the compositor has for it: it stays
    // fully transparent until then, and again each time it is hidden.
    opacity: 0
    onVisibleChanged: {
        if (!visible) {
            opacity = 0
            inputShapeRefreshed = false
            return
        }
        // The window manager puts a newly mapped window at the top of its layer: the heads-up window goes back
        // above it before anything of the band is shown.
        host.raise()
    }
    onFrameSwapped: {
        if (visible && opacity < 1)
            opacity = 1
    }
    // Openbox honours an empty input shape only when told of it after it has framed the window, so each time the
    // window comes on screen Qt sets it once more, at its first frame.
    property bool inputShapeRefreshed: false
    onAfterAnimating: {
        if (inputShapeRefreshed || !visible)
            return
        inputShapeRefreshed = true
        flags = flags & ~Qt.WindowTransparentForInput
        flags = flags | Qt.WindowTransparentForInput
    }

    // Lies where the heads-up window lies, so the caps are placed in its coordinates exactly as they would be there.
    Item {
        id: hostArea
        x: (root.host ? root.host.x : 0) - root.x
        y: (root.host ? root.host.y : 0) - root.y
        width: root.host ? root.host.width : root.width
        height: root.host ? root.host.height : root.height

        KeystrokeDisplay {
            id: display
            objectName: "keystrokeHud"
        }
    }
}
