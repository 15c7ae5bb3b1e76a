#pragma once

#include "platform/recordingbackends.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class QScreen;
class QThread;
class RecordingWorker;
class SettingsManager;

// Runs recording sessions of one display: the state the interface shows, the recorded seconds, the file names,
// the recovery manifest that marks every recording until it is saved, and one worker thread per recording.
// Lives on the GUI thread.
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

    // The platform pieces of the next recordings; empty members mean the platform's own.
    void setBackends(const RecordingBackends &backends) { m_backends = backends; }
    // Where recordings go: the capture folder setting, else the downloads folder, else home.
    QString recordingFolder() const;
    // The paths of the current recording; empty when none runs.
    QString finalPath() const { return m_finalPath; }
    QString workingPath() const { return m_workingPath; }
    QString finalMetadataPath() const { return m_finalMetadataPath; }
    QString workingMetadataPath() const { return m_workingMetadataPath; }
    QString manifestPath() const { return m_manifestPath; }
    QString recordingId() const { return m_recordingId; }

    static QString workingPathFor(const QString &finalPath);
    static QString metadataPathFor(const QString &videoPath);
    static QString manifestPathFor(const QString &workingPath);
    static bool markNeedsRecovery(const QString &manifestPath, const QString &error);

    // True when the MP4 file holds at least one whole fragment (a movie fragment and all of its media data): a
    // working file without one holds no frame, since the recording ended or was killed before it.
    static bool hasCompleteFragment(const QString &path);

    // What the presenter should be told about the recording that just ended, beyond the saved-file toast: set
    // before finished() when it stopped on its own or recorded nothing; empty otherwise.
    QString noticeTitle() const { return m_noticeTitle; }
    QString noticeText() const { return m_noticeText; }

    // Stops a running recording and waits (bounded) for its file to be finished and saved or marked for
    // recovery; used on the way out, also when the process exits without unwinding (a lost X server).
    void finishForShutdown();

signals:
    void stateChanged(RecordingManager::State state);
    void elapsedSecondsChanged(int seconds);
    void finished(bool success, const QString &path);
    // Emitted just before finished() when noticeTitle() and noticeText() are set.
    void notice(const QString &title, const QString &text);

private:
    void onWorkerStarted();
    void onWorkerStartFailed(const QString &error);
    void onWorkerFailed(const QString &error);
    void onWorkerStopped(bool success, const QString &path, const QString &error);
    void onThreadFinished(QThread *thread);
    void onSecondTick();

    QString nextRecordingPath(QString *error);
    void discardStartFiles();
    bool writeRecoveryManifest(const QRect &captureRect, int qualityPreset, QString *error);
    bool promoteRecording(const QString &workingPath, QString *finalPath, QString *finalMetadataPath, QString *error);
    static bool promoteMetadata(const QString &workingPath, const QString &finalPath, QString *error);
    void scanRecoverableRecordings();
    void setState(State state);
    void setNotice(const QString &title, const QString &text);
    bool discardFramelessRecording(const QString &error);
    void clearTexts();
    void releaseThread(int waitMs);
    bool isCurrent(quint64 generation) const { return m_worker && generation == m_generation; }

    SettingsManager *m_settings = nullptr;
    RecordingBackends m_backends;
    State m_state = Idle;
    int m_elapsedSeconds = 0;
    QString m_finalPath;
    QString m_workingPath;
    QString m_finalMetadataPath;
    QString m_workingMetadataPath;
    QString m_manifestPath;
    QString m_recordingId;
    QString m_stamp; // time stamp of the final name, for the next free name at promotion
    QStringList m_createdFolders; // made for the current start, removed again if it fails
    QString m_interruption; // the first failure that stopped the current recording on its own
    int m_interruptedAtSeconds = 0;
    QString m_noticeTitle;
    QString m_noticeText;
    QTimer m_secondsTimer;
    QThread *m_thread = nullptr;
    RecordingWorker *m_worker = nullptr;
    quint64 m_generation = 0;
};
