import QtQuick

// The spotlight mask: one fragment shader over the whole item darkens everything but a soft circle.
ShaderEffect {
    id: root

    property real centerX: width / 2
    property real centerY: height / 2
    property real radius: 120
    property real edgeBlur: 30
    property real darkness: 0.67
    property bool active: true

    // Every pixel at least this far from the centre is fully dark.
    readonly property real reach: Math.max(radius, edgeBlur, 0.001)
    // The centre the shader gets. A circle that lies wholly off the item leaves the same fully dark picture
    // wherever it is: the shader then keeps one parked centre, so the pointer moving over another display redraws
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
    readonly property vector2d itemSize: Qt.vector2d(width, height)
    readonly property real activeAmount: active ? 1.0 : 0.0

    blending: true
    fragmentShader: "qrc:/qt/qml/QuorvelApp/src/render/shaders/spotlight.frag.qsb"
}
