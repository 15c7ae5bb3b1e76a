#pragma once

#include "platform/compositorwatcher.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class AppController;
class DisplayManager;
class OverlayManager;
class QQmlEngine;
class QScreen;

// Places every window that lies over the displays: the control window (the root window) and the heads-up
// window on the control display, and one SecondaryOverlay window on every other enabled display. Each window
// is registered with the click-through service under its window id (its display's id, or "hud").
// The heads-up window is kept above the control window, every window is shown without taking the keyboard, and
// without a compositing manager every window stays unmapped (it would cover its display in black).
class OverlayWindowManager : public QObject
{
    Q_OBJECT

public:
    // The compositor watcher for the running platform is made here unless one is given (tests pass a fake).
    OverlayWindowManager(DisplayManager *displays, OverlayManager *overlayManager, AppController *controller,
                         QQmlEngine *engine, QQuickWindow *mainWindow, QObject *parent = nullptr,
                         std::unique_ptr<CompositorWatcher> compositor = nullptr);
    ~OverlayWindowManager() override;

    void hideAllWindows();
    bool compositorRunning() const { return m_compositorRunning; }

    // For tests: the windows as they stand.
    QQuickWindow *hudWindow() const { return m_hudWindow; }
    QQuickWindow *secondaryWindow(const QString &displayId) const { return m_secondaryWindows.value(displayId); }
    QStringList secondaryDisplayIds() const { return m_secondaryWindows.keys(); }
    QString controlWindowId() const { return m_controlWindowId; }

signals:
    // Once per run, the first time the overlay is held off screen for want of a compositing manager: a text for
    // the user (the tray shows it).
    void compositorMissing(const QString &title, const QString &message);

private:
    void placeMainWindow();
    void syncSecondaryWindows();
    // Loads a window document with the engine's root context, gives it to this manager and shows it over the screen.
    // A transient parent given is set before the first show.
    QQuickWindow *createOverlayWindow(const QUrl &url, const char *typeName, const QVariantMap &initialProperties,
                                      QScreen *screen, QWindow *transientParent = nullptr);
    void showWindow(QWindow *window);
    void keepHudAboveControlWindow();
    void onRegionCaptureRequested();
    void setCompositorRunning(bool running);
    void createSecondaryWindow(const QString &displayId, QScreen *screen);
    void destroySecondaryWindow(const QString &displayId);
    void setSecondaryWindowsVisible(bool visible);
    QScreen *screenForDisplayId(const QString &displayId) const;
    void createHudWindow(QScreen *screen);
    void placeHudWindow(QScreen *screen);
    void destroyHudWindow();

    DisplayManager *m_displays = nullptr;
    OverlayManager *m_overlayManager = nullptr;
    AppController *m_controller = nullptr;
    QQmlEngine *m_engine = nullptr;
    QPointer<QQuickWindow> m_mainWindow;
    QPointer<QQuickWindow> m_hudWindow;
    QString m_controlWindowId;
    QMap<QString, QQuickWindow *> m_secondaryWindows;
    std::unique_ptr<CompositorWatcher> m_compositor;
    bool m_compositorRunning = true;
    bool m_compositorMissingReported = false;
};
