#pragma once

#include <QObject>

class AppController;
class DisplayManager;
class SettingsManager;

// The notification-area icon and its menu.
// (Placeholder interface: the menu is built with the tray work.)
class TrayManager : public QObject
{
    Q_OBJECT

public:
    explicit TrayManager(QObject *parent = nullptr);
    ~TrayManager() override;

    void attach(AppController *controller, SettingsManager *settings, DisplayManager *displays);

signals:
    void settingsRequested();
    void toggleOverlayRequested();
    void quitRequested();
    void chooseDisplaysRequested();
};
