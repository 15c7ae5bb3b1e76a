#pragma once

#include <QObject>
#include <QString>

class QScreen;
class SettingsManager;

// Records a screen to an MP4 file on a worker thread of its own.
// (Placeholder interface: the full service is built with the recording work.)
class RecordingManager : public QObject
{
    Q_OBJECT

public:
    enum State { Idle = 0, Recording = 1, Paused = 2, Saving = 3, Failed = 4, Initializing = 5 };
    Q_ENUM(State)

    explicit RecordingManager(SettingsManager *settings, QObject *parent = nullptr);
    ~RecordingManager() override;

    State state() const { return m_state; }
    int elapsedSeconds() const { return m_elapsedSeconds; }

    void start(QScreen *screen = nullptr);
    void togglePause();
    void stop();

signals:
    void stateChanged(RecordingManager::State state);
    void elapsedSecondsChanged(int seconds);
    void finished(bool success, const QString &path);

private:
    SettingsManager *m_settings = nullptr;
    State m_state = Idle;
    int m_elapsedSeconds = 0;
};
