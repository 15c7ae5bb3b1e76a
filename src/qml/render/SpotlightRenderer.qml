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

    readonly property vector2d center: Qt.vector2d(centerX, centerY)
    readonly property vector2d itemSize: Qt.vector2d(width, height)
    readonly property real activeAmount: active ? 1.0 : 0.0

    blending: true
    fragmentShader: "qrc:/qt/qml/QuorvelApp/src/render/shaders/spotlight.frag.qsb"
}
