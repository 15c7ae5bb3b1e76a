#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class AppController;
class DisplayManager;
class OverlayManager;
class QQmlEngine;
class QScreen;

// Places every window that lies over the displays: the control window (the root window) and the heads-up
// window on the control display, and one SecondaryOverlay window on every other enabled display. Each window
// is registered with the click-through service under its window id (its display's id, or "hud").
class OverlayWindowManager : public QObject
{
    Q_OBJECT

public:
    OverlayWindowManager(DisplayManager *displays, OverlayManager *overlayManager, AppController *controller,
                         QQmlEngine *engine, QQuickWindow *mainWindow, QObject *parent = nullptr);
    ~OverlayWindowManager() override;

    void hideAllWindows();

    // For tests: the windows as they stand.
    QQuickWindow *hudWindow() const { return m_hudWindow; }
    QQuickWindow *secondaryWindow(const QString &displayId) const { return m_secondaryWindows.value(displayId); }
    QStringList secondaryDisplayIds() const { return m_secondaryWindows.keys(); }
    QString controlWindowId() const { return m_controlWindowId; }

private:
    void placeMainWindow();
    void syncSecondaryWindows();
    // Loads a window document with the engine's root context, gives it to this manager and shows it over the screen.
    QQuickWindow *createOverlayWindow(const QUrl &url, const char *typeName, const QVariantMap &initialProperties,
                                      QScreen *screen);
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
};
