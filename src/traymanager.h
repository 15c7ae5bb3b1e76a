#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>

class AppController;
class DisplayManager;
class QAction;
class QMenu;
class QSystemTrayIcon;
class SettingsManager;
class TrayHeaderWidget;
class TrayRow;

// The notification-area icon and its menu. Where the desktop's tray is reached over D-Bus and draws the menu
// itself, the same rows become plain menu entries with the same texts and effects.
class TrayManager : public QObject
{
    Q_OBJECT

public:
    enum class MenuStyle { Automatic, Painted, Plain };

    explicit TrayManager(QObject *parent = nullptr);
    // Tests choose the menu style; the program lets the desktop's tray decide.
    explicit TrayManager(MenuStyle style, QObject *parent = nullptr);
    ~TrayManager() override;

    void attach(AppController *controller, SettingsManager *settings, DisplayManager *displays);

    QMenu *menu() const { return m_menu; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    bool paintedMenu() const { return m_painted; }

    // The number of display records whose "enabled" is true (a record without it counts), at least 1.
    static int enabledDisplayCount(const QVariantList &displays);

signals:
    void settingsRequested();
    void toggleOverlayRequested();
    void quitRequested();
    void chooseDisplaysRequested();

private:
    enum Switch { SpotlightSwitch, DrawingSwitch, ClickEffectsSwitch, KeystrokesSwitch, ControlsSwitch, SwitchCount };

    void buildPaintedMenu();
    void buildPlainMenu();
    void syncRows();
    void toggleSwitch(int which);
    int enabledDisplayCount() const;

    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_menu = nullptr;
    bool m_painted = true;
    QPointer<AppController> m_controller;
    QPointer<SettingsManager> m_settings;
    QPointer<DisplayManager> m_displays;

    // Painted menu
    TrayHeaderWidget *m_header = nullptr;
    TrayRow *m_switchRows[SwitchCount] = {};
    // Plain menu
    QAction *m_titleAction = nullptr;
    QAction *m_statusAction = nullptr;
    QAction *m_switchActions[SwitchCount] = {};

public:
    // A message beside the tray icon, for news the user must see without a window (also logged: the desktop may
    // have no tray).
    void showMessage(const QString &title, const QString &message);
};
