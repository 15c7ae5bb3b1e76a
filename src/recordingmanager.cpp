#include "recordingmanager.h"

#include "settingsmanager.h"

RecordingManager::RecordingManager(SettingsManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

RecordingManager::~RecordingManager() = default;

void RecordingManager::start(QScreen *)
{
    m_state = Failed;
    emit stateChanged(m_state);
    emit finished(false, QString());
}

void RecordingManager::togglePause() { }

void RecordingManager::stop() { }
