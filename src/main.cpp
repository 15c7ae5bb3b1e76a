// The entry point: prepares the process, guards against a second copy, creates the application objects in
// their fixed order, wires them, publishes them to QML, loads the root window and runs the event loop.
#include "appcontroller.h"
#include "applog.h"
#include "capturemanager.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "framestats.h"
#include "hotkeywiring.h"
#include "keystrokemuting.h"
#include "overlaymanager.h"
#include "overlaywindowmanager.h"
#include "platform/passwordfocus.h"
#include "platform/quitsignals.h"
#include "platform/singleinstance.h"
#include "platform/windows/winacrylic.h"
#include "platform/windows/windowshotkey.h"
#include "recordingmanager.h"
#include "renderbackendmanager.h"
#include "settingsmanager.h"
#include "translation.h"
#include "traymanager.h"

#include <QApplication>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

void registerFonts()
{
    for (const char *font : { ":/fonts/Geist-Regular.ttf", ":/fonts/Geist-Medium.ttf", ":/fonts/Geist-SemiBold.ttf",
                              ":/fonts/Geist-Bold.ttf", ":/fonts/JetBrainsMono-Regular.ttf" })
        QFontDatabase::addApplicationFont(QLatin1String(font));
}

}

int main(int argc, char *argv[])
{
    // A termination request from the session (SIGTERM, SIGINT, SIGHUP) is caught from the very start, so one
    // that comes while the program starts up is not the default action's kill; it quits once the loop runs.
    QuitSignals::install();

    // The overlay windows stay still nearly all the time: the basic render loop draws on the GUI thread and keeps
    // no render thread and its context per window, which saves about 30 MiB. A user's own choice stays in force.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");

    // Per-monitor DPI awareness needs no call here: Qt scales per screen on its own.
    QApplication app(argc, argv);
    FrameStats::installIfRequested();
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
    SettingsManager settingsManager;
    QTranslator translator;
    Translation::reload(&translator, &settingsManager);

    DisplayManager displayManager(&settingsManager);
    OverlayManager overlayManager;
    DrawingModel drawingModel;
    CaptureManager captureManager(&settingsManager);
    RecordingManager recordingManager(&settingsManager);
    RenderBackendManager renderBackendManager;

    drawingModel.setUndoRedoEnabled(settingsManager.undoRedoEnabled());
    QObject::connect(&settingsManager, &SettingsManager::undoRedoEnabledChanged, &drawingModel,
                     [&] { drawingModel.setUndoRedoEnabled(settingsManager.undoRedoEnabled()); });

    TrayManager trayManager;
    AppController appController(&settingsManager, &overlayManager, &drawingModel, &captureManager, &trayManager,
                                &displayManager, &recordingManager);
    trayManager.attach(&appController, &settingsManager, &displayManager);
    QObject::connect(&trayManager, &TrayManager::chooseDisplaysRequested, &appController,
                     [&] { appController.showSettingsPage(QStringLiteral("displays")); });

    WinAcrylic winAcrylic;
    WindowsHotkey hotkeyManager;
    KeystrokeMuting keystrokeMuting(&settingsManager, createPasswordFocusSource());

    // The hotkey service follows the settings and the overlay's state, and its requests reach their actions.
    wireHotkeys(&hotkeyManager, &settingsManager, &appController, &drawingModel, &app, &keystrokeMuting);
    hotkeyManager.start();

    registerFonts();

    qDebug("Loading QML engine...");
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("appController"), &appController);
    context->setContextProperty(QStringLiteral("settingsManager"), &settingsManager);
    context->setContextProperty(QStringLiteral("displayManager"), &displayManager);
    context->setContextProperty(QStringLiteral("drawingModel"), &drawingModel);
    context->setContextProperty(QStringLiteral("renderBackendManager"), &renderBackendManager);
    context->setContextProperty(QStringLiteral("macPermissions"), QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty(QStringLiteral("winAcrylic"), &winAcrylic);
    context->setContextProperty(QStringLiteral("hotkeyManager"), &hotkeyManager);

    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [](const QUrl &url) {
            qCritical().noquote() << "QML object creation failed for:" << url.toString();
            QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/Main.qml")));
    QObject::connect(&settingsManager, &SettingsManager::languageChanged, &app,
                     [&] { Translation::reload(&translator, &settingsManager, &engine); });

    if (engine.rootObjects().isEmpty()) {
        qCritical("No root QML objects loaded.");
        return -1;
    }

    // Declared after the engine, so it goes (with the heads-up and secondary windows) before the engine does.
    auto overlayWindowManager = std::make_unique<OverlayWindowManager>(
        &displayManager, &overlayManager, &appController, &engine,
        qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    QObject::connect(overlayWindowManager.get(), &OverlayWindowManager::compositorMissing, &trayManager,
                     &TrayManager::showMessage);

    // On the way out every overlay window disappears first, then a running recording is asked to finish its
    // file before the objects go.
    QObject::connect(
        &app, &QCoreApplication::aboutToQuit, &app,
        [&] {
            overlayWindowManager->hideAllWindows();
            const RecordingManager::State state = recordingManager.state();
            if (state != RecordingManager::Idle && state != RecordingManager::Failed)
                recordingManager.stop();
        },
        Qt::DirectConnection);

    // Termination requests, those caught during start-up too, take the ordinary quit path, so a running
    // recording is finished and every window is hidden before the objects go.
    QuitSignals::attach(&app);

    qDebug("Quorvel started.");
    return app.exec();
}
