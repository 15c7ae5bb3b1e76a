#include "capturemanager.h"

#include "settingsmanager.h"

CaptureManager::CaptureManager(SettingsManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

bool CaptureManager::captureScreen(QScreen *, const QImage *, QString *, QString *error)
{
    if (error)
        *error = QStringLiteral("Screen capture failed.");
    emit captureCompleted(false, QString(), QStringLiteral("Screen capture failed."));
    return false;
}

bool CaptureManager::captureScreenRegion(QScreen *, const QRect &, const QImage *, QString *, QString *error)
{
    if (error)
        *error = QStringLiteral("Screen capture failed.");
    emit captureCompleted(false, QString(), QStringLiteral("Screen capture failed."));
    return false;
}
