#pragma once

#include "settingsmanager.h"

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The real heads-up window on stand-ins of the controller and the display model, with a real settings store.
// The controller stand-in records region commits (`committedRegion`, `cancels`), modal reports (`modalReports`)
// and quit answers (`quitAnswers`) as properties a test can read.
struct HudHost {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<SettingsManager> settings;
    std::unique_ptr<QObject> standIns;
    std::unique_ptr<QQuickWindow> window;
    QObject *controller = nullptr;

    QQuickItem *child(const char *name) const { return window->findChild<QQuickItem *>(name); }
};

// Builds the window for the interface platform given ("linux", "windows", "macos"); false when it does not load.
bool buildHudHost(HudHost &host, const QByteArray &platform);
