// The entry point: prepares the process, guards against a second copy, creates the application objects in
// their fixed order, wires them, publishes them to QML, loads the root window and runs the event loop.
#include "applog.h"
#include "appservices.h"
#include "drawableholding.h"
#include "framepacer.h"
#include "framestats.h"
#include "overlaywindowmanager.h"
#include "platform/heaptrim.h"
#include "platform/quitsignals.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

// Runs `done` once every window shown at start has swapped its first frame.
void whenStartupWindowsHaveDrawn(QObject *context, std::function<void()> done)
{
    auto waiting = std::make_shared<int>(0);
    auto shared = std::make_shared<std::function<void()>>(std::move(done));
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (!quickWindow || !quickWindow->isVisible())
            continue;
        ++*waiting;
        QObject::connect(
            quickWindow, &QQuickWindow::frameSwapped, context,
            [waiting, shared] {
                if (--*waiting == 0)
                    (*shared)();
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
}

}

int main(int argc, char *argv[])
{
    // A termination request from the session (SIGTERM, SIGINT, SIGHUP) is caught from the very start, so one
    // that comes while the program starts up is not the default action's kill; it quits once the loop runs.
    QuitSignals::install();

    AppServices::chooseRenderLoop();

    // Per-monitor DPI awareness needs no call here: Qt scales per screen on its own.
    QApplication app(argc, argv);
    FrameStats::installIfRequested();
    FramePacer::install();
    app.setQuitOnLastWindowClosed(false);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));
    qInstallMessageHandler(AppLog::messageHandler);
    AppLog::init();

    SingleInstanceLock instanceLock(QStringLiteral("Quorvel_SingleInstance_Lock"));
    if (!instanceLock.tryAcquire()) {
        qWarning("Another instance of Quorvel is already running.");
        return 0;
    }

    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    qDebug("Initializing managers...");
    AppServices services(&app);

    QQmlApplicationEngine engine;
    if (!services.loadRootDocument(&engine))
        return -1;

    // Declared after the engine, so it goes (with the heads-up and secondary windows) before the engine does.
    auto overlayWindowManager = std::make_unique<OverlayWindowManager>(
        &services.displayManager, &services.overlayManager, &services.appController, &engine,
        qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    QObject::connect(overlayWindowManager.get(), &OverlayWindowManager::compositorMissing, &services.trayManager,
                     &TrayManager::showMessage);
    // Declared after the windows' owners, so it lets go of their drawables before they go.
    DrawableHolding drawableHolding(&services.appController);

    // On the way out every overlay window disappears first, then a running recording is asked to finish its
    // file before the objects go.
    QObject::connect(
        &app, &QCoreApplication::aboutToQuit, &app,
        [&] {
            overlayWindowManager->hideAllWindows();
            const RecordingManager::State state = services.recordingManager.state();
            if (state != RecordingManager::Idle && state != RecordingManager::Failed)
                services.recordingManager.stop();
        },
        Qt::DirectConnection);

    // Termination requests, those caught during start-up too, take the ordinary quit path, so a running
    // recording is finished and every window is hidden before the objects go.
    QuitSignals::attach(&app);

    // Compiling the documents and drawing the first frames leave much of the heap free but still held; once the
    // windows' fade-in frames are done too, it goes back to the system.
    // The script objects that building the documents left behind are collected first, so their memory goes too.
    whenStartupWindowsHaveDrawn(&app, [&app, &engine] {
        FrameStats::noteEveryWindowDrawn();
        constexpr int SettleMs = 2000;
        QTimer::singleShot(SettleMs, &app, [&engine] {
            engine.collectGarbage();
            HeapTrim::releaseFreePages();
        });
    });

    qDebug("Quorvel started.");
    return app.exec();
}
