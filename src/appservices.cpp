#include "appservices.h"

#include "hotkeywiring.h"
#include "platform/passwordfocus.h"
#include "translation.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QResource>

namespace {

std::unique_ptr<GlobalKeyboard> keyboardOrPlatform(std::unique_ptr<GlobalKeyboard> keyboard)
{
    return keyboard ? std::move(keyboard) : createGlobalKeyboard();
}

void registerFonts()
{
    for (const char *font : { ":/fonts/Geist-Regular.ttf", ":/fonts/Geist-Medium.ttf", ":/fonts/Geist-SemiBold.ttf",
                              ":/fonts/Geist-Bold.ttf", ":/fonts/JetBrainsMono-Regular.ttf" }) {
        // The fonts are stored uncompressed in the program: the font database then reads them where they lie
        // instead of keeping a copy of each on the heap (about 700 KiB for the five) for as long as the program runs.
        const QString path = QLatin1String(font);
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
        else
            QFontDatabase::addApplicationFont(path);
    }
}

}

LoadedTranslator::LoadedTranslator(const SettingsManager *settings)
{
    Translation::reload(this, settings);
}

AppServices::AppServices(QObject *application, std::unique_ptr<GlobalKeyboard> keyboard)
    : appController(&settingsManager, &overlayManager, &drawingModel, &captureManager, &trayManager, &displayManager,
                    &recordingManager)
    , hotkeyManager(keyboardOrPlatform(std::move(keyboard)))
    , keystrokeMuting(&settingsManager, createPasswordFocusSource())
    , m_application(application)
{
    drawingModel.setUndoRedoEnabled(settingsManager.undoRedoEnabled());
    QObject::connect(&settingsManager, &SettingsManager::undoRedoEnabledChanged, &drawingModel,
                     [this] { drawingModel.setUndoRedoEnabled(settingsManager.undoRedoEnabled()); });

    trayManager.attach(&appController, &settingsManager, &displayManager);
    QObject::connect(&trayManager, &TrayManager::chooseDisplaysRequested, &appController,
                     [this] { appController.showSettingsPage(QStringLiteral("displays")); });

    // The hotkey service follows the settings and the overlay's state, and its requests reach their actions.
    wireHotkeys(&hotkeyManager, &settingsManager, &appController, &drawingModel, application, &keystrokeMuting);
    hotkeyManager.start();
}

bool AppServices::loadRootDocument(QQmlApplicationEngine *engine)
{
    registerFonts();

    qDebug("Loading QML engine...");
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("appController"), &appController);
    context->setContextProperty(QStringLiteral("settingsManager"), &settingsManager);
    context->setContextProperty(QStringLiteral("displayManager"), &displayManager);
    context->setContextProperty(QStringLiteral("drawingModel"), &drawingModel);
    context->setContextProperty(QStringLiteral("renderBackendManager"), &renderBackendManager);
    context->setContextProperty(QStringLiteral("macPermissions"), QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty(QStringLiteral("winAcrylic"), &winAcrylic);
    context->setContextProperty(QStringLiteral("hotkeyManager"), &hotkeyManager);

    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreationFailed, m_application,
        [](const QUrl &url) {
            qCritical().noquote() << "QML object creation failed for:" << url.toString();
            QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/Main.qml")));
    QObject::connect(&settingsManager, &SettingsManager::languageChanged, m_application,
                     [this, engine] { Translation::reload(&translator, &settingsManager, engine); });

    if (engine->rootObjects().isEmpty()) {
        qCritical("No root QML objects loaded.");
        return false;
    }
    return true;
}

void AppServices::chooseRenderLoop()
{
    // The overlay windows stay still nearly all the time: the basic render loop draws on the GUI thread and keeps
    // no render thread and its context per window, which saves about 30 MiB. A user's own choice stays in force.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    // Qt sizes its texture atlas after the window, 2048 x 2048 (16 MiB) for a full-HD overlay, yet only the
    // controls' icons go there: the two dozen of them, at most a few dozen pixels square each, fill little of
    // 256 x 256 (256 KiB), and an image that no longer fits gets a texture of its own.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "256");
        qputenv("QSG_ATLAS_HEIGHT", "256");
    }
    // Nothing in the overlay windows needs a depth or stencil buffer: every item is drawn back to front, every clip
    // is a rectangle the scissor cuts, and the spotlight's mask turns blending off itself where it replaces the
    // background. With software OpenGL each buffer is display-sized (8 MiB for full HD) per window, resident for
    // the program's life and cleared at every frame. Set before the first window, which reads it.
    if (!qEnvironmentVariableIsSet("QSG_NO_DEPTH_BUFFER"))
        qputenv("QSG_NO_DEPTH_BUFFER", "1");
    if (!qEnvironmentVariableIsSet("QSG_NO_STENCIL_BUFFER"))
        qputenv("QSG_NO_STENCIL_BUFFER", "1");
}
