// The memory floor of this machine for Quorvel's window set: an empty Qt Quick program with the same transparent,
// frameless, stay-on-top tool windows, one over each display and a second one the size of the first display
// (where the heads-up window stands). They let every click through, as the overlay windows do while no drawing tool
// is chosen (and bench/presenter draws beside them). Nothing is drawn in them. bench/startup samples it beside
// Quorvel. It prints "emptywindows: first frame swapped" when the first of them has drawn and "emptywindows: every
// window drawn" once all have.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

static const char windowsQml[] = R"(
import QtQuick
import QtQuick.Window
import QtQml.Models

// The one the size of the first display, standing where the heads-up window stands.
Window {
    screen: Qt.application.screens[0]
    x: screen.virtualX; y: screen.virtualY
    width: screen.width; height: screen.height
    color: "transparent"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool | Qt.WindowTransparentForInput
                   | Qt.X11BypassWindowManagerHint
    visible: true

    // One over each display.
    Instantiator {
        model: Qt.application.screens
        delegate: Window {
            required property var modelData
            screen: modelData
            x: modelData.virtualX; y: modelData.virtualY
            width: modelData.width; height: modelData.height
            color: "transparent"
            flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool | Qt.WindowTransparentForInput
                   | Qt.X11BypassWindowManagerHint
            visible: true
        }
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
    // bench/startup samples the memory a set time after every window has drawn, as it does Quorvel's: a window
    // that has presented holds its share of the X server's image, which a sample taken before would miss.
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    int waiting = 0;
    bool firstFrame = false;
    for (QWindow *window : windows) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (!quickWindow)
            continue;
        ++waiting;
        auto drawn = std::make_shared<bool>(false);
        QObject::connect(
            quickWindow, &QQuickWindow::frameSwapped, &app,
            [&firstFrame, &waiting, drawn] {
                if (!firstFrame) {
                    firstFrame = true;
                    std::printf("emptywindows: first frame swapped\n");
                }
                if (!*drawn) {
                    *drawn = true;
                    if (--waiting == 0)
                        std::printf("emptywindows: every window drawn\n");
                }
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
    }
    return app.exec();
}
