// The memory floor of this machine for Quorvel's window set: an empty Qt Quick program with the same transparent,
// frameless, stay-on-top tool windows, one over each display and a second one the size of the first display
// (where the heads-up window stands). Nothing is drawn in them. bench/startup samples it beside Quorvel.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <cstdio>

static const char windowsQml[] = R"(
import QtQuick
import QtQuick.Window

Item {
    Repeater {
        model: Qt.application.screens
        delegate: Item {
            required property var modelData
            Window {
                screen: modelData
                x: modelData.virtualX; y: modelData.virtualY
                width: modelData.width; height: modelData.height
                color: "transparent"
                flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
                visible: true
            }
        }
    }
    Window {
        screen: Qt.application.screens[0]
        x: Qt.application.screens[0].virtualX; y: Qt.application.screens[0].virtualY
        width: Qt.application.screens[0].width; height: Qt.application.screens[0].height
        color: "transparent"
        flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
        visible: true
    }
}
)";

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(windowsQml));
    if (engine.rootObjects().isEmpty())
        return 1;
    std::printf("emptywindows: %d windows\n", int(QGuiApplication::screens().size()) + 1);
    std::fflush(stdout);
    return app.exec();
}
