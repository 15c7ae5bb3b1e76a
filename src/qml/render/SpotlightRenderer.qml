import QtQuick
import QtQuick.Window
import QuorvelApp

// The spotlight mask: everything but a soft circle is darkened. Only the square round the circle runs the fragment
// shader; the rest of the display is plain dark. On software OpenGL a full-display shader cost most of each frame
// while the pointer moved, and blending a full-display rectangle still costs half of one.
Item {
    id: root

    property real centerX: width / 2
    property real centerY: height / 2
    property real radius: 120
    property real edgeBlur: 30
    property real darkness: 0.67
    property bool active: true

    // Every pixel at least this far from the centre is fully dark.
    readonly property real reach: Math.max(radius, edgeBlur, 0.001)
    // The centre the mask is drawn round. A circle that lies wholly off the item leaves the same fully dark picture
    // wherever it is: the mask then keeps one parked centre, so the pointer moving over another display redraws
    // nothing here. Written only when it changes, as every notification costs the window a frame.
    property vector2d center: Qt.vector2d(0, 0)

    function placeCenter() {
        const onItem = centerX > -reach && centerX < width + reach && centerY > -reach && centerY < height + reach
        const x = onItem ? centerX : -reach
        const y = onItem ? centerY : -reach
        if (x !== center.x || y !== center.y)
            center = Qt.vector2d(x, y)
    }

    onCenterXChanged: placeCenter()
    onCenterYChanged: placeCenter()
    onReachChanged: placeCenter()
    onWidthChanged: placeCenter()
    onHeightChanged: placeCenter()
    Component.onCompleted: placeCenter()
    readonly property real activeAmount: active ? 1.0 : 0.0

    // The shaded square on whole pixels, clipped to the item, so the rectangles meet it without a seam or overlap.
    readonly property real squareLeft: Math.max(0, Math.min(width, Math.floor(center.x - reach)))
    readonly property real squareTop: Math.max(0, Math.min(height, Math.floor(center.y - reach)))
    readonly property real squareRight: Math.max(squareLeft, Math.min(width, Math.ceil(center.x + reach)))
    readonly property real squareBottom: Math.max(squareTop, Math.min(height, Math.ceil(center.y + reach)))
    // What the shader gives every pixel beyond the reach.
    readonly property color fullDark: Qt.rgba(0, 0, 0, Math.max(0, Math.min(1, darkness * activeAmount)))
    readonly property bool darkens: fullDark.a > 0

    // Set where the mask is the first thing its window draws, over the whole window: the window's background then
    // carries the plain dark part (clearing a frame costs next to nothing) and the shaded square replaces the
    // background under it instead of blending over it. Without it, four rectangles darken the rest.
    property bool darkenWindowBackground: false
    readonly property bool windowCarriesDark: darkenWindowBackground && visible && darkens && Window.window !== null

    Binding {
        when: root.windowCarriesDark
        target: root.Window.window
        property: "color"
        value: root.fullDark
    }

    SpotlightMaskItem {
        id: mask
        objectName: "spotlightMask"
        x: root.squareLeft
        y: root.squareTop
        width: root.squareRight - root.squareLeft
        height: root.squareBottom - root.squareTop
        visible: root.darkens && width > 0 && height > 0

        // The shader's centre, in the square's own coordinates.
        center: Qt.vector2d(root.center.x - x, root.center.y - y)
        radius: root.radius
        edgeBlur: root.edgeBlur
        darkness: root.darkness
        activeAmount: root.activeAmount

        blending: !root.windowCarriesDark
    }

    // Above, below, left of and right of the square.
    Item {
        anchors.fill: parent
        visible: root.darkens && !root.windowCarriesDark

        Rectangle {
            width: root.width
            height: root.squareTop
            color: root.fullDark
        }
        Rectangle {
            y: root.squareBottom
            width: root.width
            height: root.height - root.squareBottom
            color: root.fullDark
        }
        Rectangle {
            y: root.squareTop
            width: root.squareLeft
            height: root.squareBottom - root.squareTop
            color: root.fullDark
        }
        Rectangle {
            x: root.squareRight
            y: root.squareTop
            width: root.width - root.squareRight
            height: root.squareBottom - root.squareTop
            color: root.fullDark
        }
    }
}
