import QtQuick
import QtTest

// The QML module loads from the program's resources.
TestCase {
    name: "Module"

    function test_mainLoads() {
        const component = Qt.createComponent("qrc:/qt/qml/QuorvelApp/src/qml/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
    }
}
