#include "traymanager.h"

TrayManager::TrayManager(QObject *parent)
    : QObject(parent)
{
}

TrayManager::~TrayManager() = default;

void TrayManager::attach(AppController *, SettingsManager *, DisplayManager *) { }
