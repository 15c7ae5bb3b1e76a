#pragma once

#include "appcontroller.h"
#include "capturemanager.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "keystrokemuting.h"
#include "overlaymanager.h"
#include "platform/globalkeyboard.h"
#include "platform/windows/winacrylic.h"
#include "platform/windows/windowshotkey.h"
#include "recordingmanager.h"
#include "renderbackendmanager.h"
#include "settingsmanager.h"
#include "traymanager.h"

#include <QTranslator>

#include <memory>

class QQmlApplicationEngine;

// The translator of the chosen language, loaded as soon as it exists: the tray menu builds its rows when it is
// created, so the language must be in place before it.
class LoadedTranslator : public QTranslator
{
public:
    explicit LoadedTranslator(const SettingsManager *settings);
};

// The application objects in their fixed order: created top to bottom, destroyed bottom to top, and wired to
// each other as the program runs them. The program and the benchmarks that time it build this same set.
class AppServices
{
public:
    // `keyboard` replaces the platform's global keyboard (a benchmark presses its own hotkeys); null keeps it.
    // `application` is the context of the connections that outlive no object here.
    explicit AppServices(QObject *application, std::unique_ptr<GlobalKeyboard> keyboard = nullptr);
    AppServices(const AppServices &) = delete;

    // The render loop and texture atlas the program runs with; call before the application object exists.
    static void chooseRenderLoop();

    AppServices &operator=(const AppServices &) = delete;

    // Registers the fonts, publishes the objects to QML under the names the documents use, and loads the root
    // document. False when it gave no root object.
    bool loadRootDocument(QQmlApplicationEngine *engine);

    SettingsManager settingsManager;
    LoadedTranslator translator { &settingsManager };
    DisplayManager displayManager { &settingsManager };
    OverlayManager overlayManager;
    DrawingModel drawingModel;
    CaptureManager captureManager { &settingsManager };
    RecordingManager recordingManager { &settingsManager };
    RenderBackendManager renderBackendManager;
    TrayManager trayManager;
    AppController appController;
    WinAcrylic winAcrylic;
    WindowsHotkey hotkeyManager;
    KeystrokeMuting keystrokeMuting;

private:
    QObject *m_application;
};
