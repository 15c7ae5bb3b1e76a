#include "recordingmanager.h"

#include "platform/windows/wgcstate.h"
#include "recordingworker.h"
#include "settingsmanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

namespace {

constexpr int ShutdownWaitMs = 6000;
constexpr int RestartWaitMs = 6000;

QString utcNow() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// Manifests are replaced as a whole, so a crash never leaves half of one.
bool writeJsonAtomically(const QString &path, const QJsonObject &object)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

}

RecordingManager::RecordingManager(SettingsManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    scanRecoverableRecordings();
    m_secondsTimer.setInterval(1000);
    m_secondsTimer.setSingleShot(false);
    connect(&m_secondsTimer, &QTimer::timeout, this, &RecordingManager::onSecondTick);
}

RecordingManager::~RecordingManager()
{
    if (m_state != Idle && m_state != Failed)
        stop();
    QDeadlineTimer deadline(ShutdownWaitMs);
    // The event loop has ended: take the worker's reports here, so a recording that finishes in time is saved.
    // The thread is asked to quit only after its worker has reported, or its last report would be dropped
    // together with the thread.
    while (m_worker && m_state == Saving && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (m_worker && m_state == Saving)
            QThread::msleep(5);
    }
    if (m_thread) {
        QThread *thread = m_thread;
        thread->quit();
        if (thread->wait(deadline)) {
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        } else {
            qWarning("RecordingWorker did not finish in 6 s — video may be incomplete.");
            // Never destroy a running thread: leave it to the end of the process.
            thread->setParent(nullptr);
            m_thread = nullptr;
            m_worker = nullptr;
        }
    }
}

QString RecordingManager::recordingFolder() const
{
    QString folder = m_settings ? m_settings->captureSaveFolder().trimmed() : QString();
    if (folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir::fromNativeSeparators(folder);
}

QString RecordingManager::nextRecordingPath()
{
    const QString folder = recordingFolder();
    QDir().mkpath(folder);
    m_stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir dir(folder);
    QString path = dir.filePath(QStringLiteral("Quorvel-%1.%2").arg(m_stamp, QStringLiteral("mp4")));
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = dir.filePath(QStringLiteral("Quorvel-%1-%2.%3").arg(m_stamp).arg(counter).arg(QStringLiteral("mp4")));
    return path;
}

QString RecordingManager::workingPathFor(const QString &finalPath)
{
    const QFileInfo info(finalPath);
    return QDir(info.path()).filePath(QStringLiteral(".%1.recording.%2").arg(info.completeBaseName(), info.suffix()));
}

QString RecordingManager::metadataPathFor(const QString &videoPath)
{
    const QFileInfo info(videoPath);
    return QDir(info.path()).filePath(QStringLiteral(".quorvel/metadata/%1.cursor.jsonl").arg(info.fileName()));
}

QString RecordingManager::manifestPathFor(const QString &workingPath)
{
    const QFileInfo info(workingPath);
    return QDir(info.path())
        .filePath(QStringLiteral(".quorvel/recovery/%1.quorvel-recovery.json").arg(info.fileName()));
}

void RecordingManager::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void RecordingManager::clearTexts()
{
    m_finalPath.clear();
    m_workingPath.clear();
    m_finalMetadataPath.clear();
    m_workingMetadataPath.clear();
    m_manifestPath.clear();
    m_recordingId.clear();
}

// Ends the current thread's life as current. A thread that does not end within the bound is left running on its
// own (it deletes itself when it ends), so the GUI thread never waits without limit.
void RecordingManager::releaseThread(int waitMs)
{
    QThread *thread = m_thread;
    m_thread = nullptr;
    m_worker = nullptr;
    if (!thread)
        return;
    thread->quit();
    if (thread->wait(waitMs)) {
        delete thread;
        return;
    }
    qWarning() << "RecordingManager: previous recording thread still running; leaving it to finish";
    thread->setParent(nullptr);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

void RecordingManager::start(QScreen *screen)
{
    if (m_state == Recording || m_state == Paused || m_state == Saving) {
        qWarning().noquote() << "RecordingManager: cannot start — already in state" << int(m_state);
        return;
    }
    releaseThread(RestartWaitMs);

    if (!screen)
        screen = QGuiApplication::primaryScreen();
    m_finalPath = nextRecordingPath();
    m_recordingId = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    m_workingPath = workingPathFor(m_finalPath);
    m_finalMetadataPath = metadataPathFor(m_finalPath);
    m_workingMetadataPath = metadataPathFor(m_workingPath);
    m_manifestPath = manifestPathFor(m_workingPath);
    m_elapsedSeconds = 0;

    const QRect captureRect = captureRectForScreen(screen);
    if (captureRect.isEmpty()) {
        qWarning("RecordingManager: no active display found.");
        clearTexts();
        setState(Failed);
        emit finished(false, QString());
        return;
    }
    const int qualityPreset = m_settings ? m_settings->recordQuality() : 1;
    if (!writeRecoveryManifest(captureRect, qualityPreset)) {
        qWarning() << "RecordingManager: could not write recovery manifest for" << m_workingPath;
        clearTexts();
        setState(Failed);
        emit finished(false, QString());
        return;
    }

    auto *thread = new QThread(this);
    auto *worker = new RecordingWorker(m_backends);
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    // Reports count only while their worker is current; a generation number tells workers apart even when a new
    // one happens to reuse an old one's address.
    const quint64 generation = ++m_generation;
    connect(worker, &RecordingWorker::started, this, [this, generation] {
        if (isCurrent(generation))
            onWorkerStarted();
    });
    connect(worker, &RecordingWorker::startFailed, this, [this, generation](const QString &error) {
        if (isCurrent(generation))
            onWorkerStartFailed(error);
    });
    connect(worker, &RecordingWorker::failed, this, [this, generation](const QString &error) {
        if (isCurrent(generation))
            onWorkerFailed(error);
    });
    connect(worker, &RecordingWorker::stopped, this,
        [this, generation](bool success, const QString &path, const QString &error) {
            if (isCurrent(generation))
                onWorkerStopped(success, path, error);
        });
    connect(thread, &QThread::finished, this, [this, generation] {
        if (m_thread && generation == m_generation)
            onThreadFinished(m_thread);
    });
    m_thread = thread;
    m_worker = worker;
    thread->start();

    const QString workingPath = m_workingPath;
    const QString workingMetadataPath = m_workingMetadataPath;
    const QString recordingId = m_recordingId;
    QMetaObject::invokeMethod(
        worker, [=] { worker->start(workingPath, workingMetadataPath, recordingId, captureRect, 30, qualityPreset); },
        Qt::QueuedConnection);
    setState(Initializing);
}

bool RecordingManager::writeRecoveryManifest(const QRect &captureRect, int qualityPreset)
{
    QDir().mkpath(QFileInfo(m_manifestPath).absolutePath());
    QJsonObject rect;
    rect.insert(QStringLiteral("height"), captureRect.height());
    rect.insert(QStringLiteral("width"), captureRect.width());
    rect.insert(QStringLiteral("x"), captureRect.x());
    rect.insert(QStringLiteral("y"), captureRect.y());
    QJsonObject manifest;
    manifest.insert(QStringLiteral("captureRect"), rect);
    manifest.insert(QStringLiteral("createdAtUtc"), utcNow());
    manifest.insert(QStringLiteral("finalMetadataPath"), m_finalMetadataPath);
    manifest.insert(QStringLiteral("finalPath"), m_finalPath);
    manifest.insert(QStringLiteral("fps"), 30);
    manifest.insert(QStringLiteral("qualityPreset"), qualityPreset);
    manifest.insert(QStringLiteral("recordingId"), m_recordingId);
    manifest.insert(QStringLiteral("status"), QStringLiteral("recording"));
    manifest.insert(QStringLiteral("version"), 1);
    manifest.insert(QStringLiteral("workingMetadataPath"), m_workingMetadataPath);
    manifest.insert(QStringLiteral("workingPath"), m_workingPath);
    return writeJsonAtomically(m_manifestPath, manifest);
}

bool RecordingManager::markNeedsRecovery(const QString &manifestPath, const QString &error)
{
    if (manifestPath.isEmpty())
        return true;
    QJsonObject manifest;
    QFile existing(manifestPath);
    if (existing.open(QIODevice::ReadOnly))
        manifest = QJsonDocument::fromJson(existing.readAll()).object();
    existing.close();
    manifest.insert(QStringLiteral("status"), QStringLiteral("needs-recovery"));
    manifest.insert(QStringLiteral("updatedAtUtc"), utcNow());
    manifest.insert(QStringLiteral("error"), error);
    if (!writeJsonAtomically(manifestPath, manifest)) {
        qWarning() << "RecordingManager: could not update recovery manifest" << manifestPath;
        return false;
    }
    return true;
}

void RecordingManager::onSecondTick()
{
    ++m_elapsedSeconds;
    emit elapsedSecondsChanged(m_elapsedSeconds);
}

void RecordingManager::onWorkerStarted()
{
    if (m_state != Initializing)
        return;
    setState(Recording);
    m_secondsTimer.start();
    emit elapsedSecondsChanged(0);
}

void RecordingManager::onWorkerStartFailed(const QString &error)
{
    qWarning() << "Recorder::start failed:" << error;
    if (!m_manifestPath.isEmpty())
        markNeedsRecovery(m_manifestPath, error);
    clearTexts();
    m_secondsTimer.stop();
    setState(Failed);
    emit finished(false, QString());
    if (m_thread)
        m_thread->quit();
    m_worker = nullptr;
}

void RecordingManager::onWorkerFailed(const QString &error)
{
    qWarning() << "Recording worker failed:" << error;
    stop();
}

void RecordingManager::togglePause()
{
    if (m_state == Recording) {
        m_secondsTimer.stop();
        if (RecordingWorker *worker = m_worker)
            QMetaObject::invokeMethod(
                worker, [worker] { worker->pause(); }, Qt::QueuedConnection);
        setState(Paused);
    } else if (m_state == Paused) {
        m_secondsTimer.start();
        if (RecordingWorker *worker = m_worker)
            QMetaObject::invokeMethod(
                worker, [worker] { worker->resume(); }, Qt::QueuedConnection);
        setState(Recording);
    }
}

void RecordingManager::stop()
{
    if (m_state == Idle || m_state == Saving)
        return;
    m_secondsTimer.stop();
    setState(Saving);
    if (RecordingWorker *worker = m_worker) {
        QMetaObject::invokeMethod(
            worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
        return;
    }
    clearTexts();
    setState(Failed);
    emit finished(false, QString());
}

void RecordingManager::onWorkerStopped(bool success, const QString &path, const QString &error)
{
    if (!success && !error.isEmpty())
        qWarning() << "Recorder::finish failed:" << error;
    bool saved = false;
    QString resultPath;
    QString savedMetadataPath;
    if (success) {
        QString promoteError;
        QString finalPath;
        QString finalMetadataPath;
        if (promoteRecording(path, &finalPath, &finalMetadataPath, &promoteError)) {
            saved = true;
            resultPath = finalPath;
            QString metadataError;
            if (promoteMetadata(m_workingMetadataPath, finalMetadataPath, &metadataError))
                savedMetadataPath = finalMetadataPath;
            else
                qWarning() << "RecordingManager: could not promote recording metadata:" << metadataError;
            QFile::remove(m_manifestPath);
        } else {
            qWarning() << "RecordingManager: could not promote recording:" << promoteError;
            markNeedsRecovery(m_manifestPath, promoteError);
        }
    } else if (!m_manifestPath.isEmpty()) {
        markNeedsRecovery(m_manifestPath, error);
    }
    clearTexts();
    setState(saved ? Idle : Failed);
    emit finished(saved, resultPath);
    if (saved)
        qInfo() << "RecordingManager: metadata saved" << savedMetadataPath;
    if (m_thread)
        m_thread->quit();
    m_worker = nullptr;
}

void RecordingManager::onThreadFinished(QThread *thread)
{
    if (thread != m_thread)
        return;
    thread->deleteLater();
    m_thread = nullptr;
    m_worker = nullptr;
}

// Gives the working video its final name. An existing file is never replaced: the next free name is taken, and
// the cursor track follows the name the video got.
bool RecordingManager::promoteRecording(
    const QString &workingPath, QString *finalPath, QString *finalMetadataPath, QString *error)
{
    if (workingPath.isEmpty() || m_finalPath.isEmpty()) {
        *error = QStringLiteral("Missing recording output path.");
        return false;
    }
    if (!QFileInfo::exists(workingPath)) {
        *error = QStringLiteral("Working recording file does not exist: %1").arg(workingPath);
        return false;
    }
    const QFileInfo finalInfo(m_finalPath);
    const QDir dir(finalInfo.path());
    QString candidate = m_finalPath;
    for (int counter = 2; counter < 10000; ++counter) {
        const QString candidateMetadata = metadataPathFor(candidate);
        if (!QFileInfo::exists(candidate) && !QFileInfo::exists(candidateMetadata)) {
            // Qt renames without replacing, so a file that appears meanwhile is kept and we move on.
            if (QFile::rename(workingPath, candidate)) {
                *finalPath = candidate;
                *finalMetadataPath = candidateMetadata;
                return true;
            }
            if (!QFileInfo::exists(candidate))
                break;
        }
        candidate = m_stamp.isEmpty()
            ? dir.filePath(
                QStringLiteral("%1-%2.%3").arg(finalInfo.completeBaseName()).arg(counter).arg(finalInfo.suffix()))
            : dir.filePath(QStringLiteral("Quorvel-%1-%2.%3").arg(m_stamp).arg(counter).arg(finalInfo.suffix()));
    }
    *error = QStringLiteral("Could not rename %1 to %2.").arg(workingPath, candidate);
    return false;
}

bool RecordingManager::promoteMetadata(const QString &workingPath, const QString &finalPath, QString *error)
{
    if (workingPath.isEmpty() || finalPath.isEmpty())
        return true;
    if (!QFileInfo::exists(workingPath)) {
        *error = QStringLiteral("Working metadata file does not exist: %1").arg(workingPath);
        return false;
    }
    QDir().mkpath(QFileInfo(finalPath).absolutePath());
    if (!QFile::rename(workingPath, finalPath)) {
        *error = QStringLiteral("Could not rename %1 to %2.").arg(workingPath, finalPath);
        return false;
    }
    return true;
}

void RecordingManager::scanRecoverableRecordings()
{
    const QDir recovery(QDir(recordingFolder()).filePath(QStringLiteral(".quorvel/recovery")));
    const QStringList names
        = recovery.entryList({ QStringLiteral("*.quorvel-recovery.json") }, QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QString &name : names) {
        const QString manifestPath = recovery.filePath(name);
        QFile file(manifestPath);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
        const QString workingPath = manifest.value(QStringLiteral("workingPath")).toString();
        if (workingPath.isEmpty() || !QFileInfo::exists(workingPath))
            continue;
        qWarning() << "RecordingManager: recoverable recording found"
                   << "workingPath" << workingPath << "finalPath"
                   << manifest.value(QStringLiteral("finalPath")).toString() << "recordingId"
                   << manifest.value(QStringLiteral("recordingId")).toString() << "workingMetadataPath"
                   << manifest.value(QStringLiteral("workingMetadataPath")).toString() << "manifest"
                   << QFileInfo(manifestPath).absoluteFilePath();
    }
}
