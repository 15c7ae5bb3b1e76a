#include "recordingmanager.h"

#include "atomicfile.h"
#include "capturepaths.h"
#include "framepacer.h"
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
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QUuid>
#include <QtEndian>

#include <cerrno>
#include <cstdlib>

namespace {

constexpr int RecordingFps = 30;
constexpr int ShutdownWaitMs = 6000;
constexpr int RestartWaitMs = 6000;

QString utcNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Manifests are replaced as a whole, so a crash or a full disk never leaves half of one.
bool writeJsonAtomically(const QString &path, const QJsonObject &object, QString *error)
{
    return AtomicFile::write(path, QJsonDocument(object).toJson(QJsonDocument::Indented), error);
}

CapturePaths::Claim claimResult(AtomicFile::CreateResult result)
{
    switch (result) {
    case AtomicFile::CreateResult::Created: return CapturePaths::Claim::Claimed;
    case AtomicFile::CreateResult::Taken: return CapturePaths::Claim::Taken;
    case AtomicFile::CreateResult::Failed: break;
    }
    return CapturePaths::Claim::Failed;
}

void removeFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!path.isEmpty())
            QFile::remove(path);
    }
}

// "m:ss", or "h:mm:ss" from an hour on.
QString formatDuration(int seconds)
{
    const QLatin1Char zero('0');
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, zero)
            .arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
}

// The writer's texts carry the system's reason; the free space tells too where the text does not.
bool diskFull(const QString &error, const QString &folder)
{
    if (error.contains(qt_error_string(ENOSPC), Qt::CaseInsensitive))
        return true;
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < 1024 * 1024;
}

// Recording managers alive in this process, for the exit hook. Never freed: the hook may run late in exit.
QList<RecordingManager *> &liveManagers()
{
    static auto *managers = new QList<RecordingManager *>;
    return *managers;
}

// exit() does not unwind main(): when the X server goes away, Qt's connection handling calls exit() with the
// recording still running and its thread logging. Finish the recording before the statics go.
void finishRecordingsAtExit()
{
    const QList<RecordingManager *> managers = liveManagers();
    for (RecordingManager *manager : managers)
        manager->finishForShutdown();
}

}

RecordingManager::RecordingManager(SettingsManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    liveManagers().append(this);
    scanRecoverableRecordings();
    m_secondsTimer.setInterval(1000);
    m_secondsTimer.setSingleShot(false);
    connect(&m_secondsTimer, &QTimer::timeout, this, &RecordingManager::onSecondTick);
}

RecordingManager::~RecordingManager()
{
    finishForShutdown();
    liveManagers().removeAll(this);
}

void RecordingManager::finishForShutdown()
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
    QString fallback = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (fallback.isEmpty())
        fallback = QDir::homePath();
    return CapturePaths::resolveFolder(m_settings ? m_settings->captureSaveFolder() : QString(), fallback);
}

// Takes the first name whose final, working, cursor-track and manifest names are all free, and creates the
// working files and the manifest exclusively, so nothing planted in a shared folder is written through.
QString RecordingManager::nextRecordingPath(QString *error)
{
    const QString folder = recordingFolder();
    m_createdFolders.clear();
    const QDir dir(folder);
    for (const QString &sub : { QStringLiteral(".quorvel/metadata"), QStringLiteral(".quorvel/recovery") }) {
        const QString path = dir.filePath(sub);
        QString folderError;
        if (!QFileInfo(path).isDir() && !CapturePaths::createFolder(path, &m_createdFolders, &folderError)) {
            *error = QStringLiteral("Could not create %1 (%2)").arg(path, folderError);
            return QString();
        }
    }
    m_stamp = CapturePaths::stamp(QDateTime::currentDateTime());
    return CapturePaths::claimFreeName(
        folder, m_stamp, QStringLiteral("mp4"),
        [](const QString &path, QString *reason) {
            const QString working = workingPathFor(path);
            const QStringList created { working, metadataPathFor(working), manifestPathFor(working) };
            if (CapturePaths::nameTaken(path) || CapturePaths::nameTaken(metadataPathFor(path)))
                return CapturePaths::Claim::Taken;
            for (int i = 0; i < created.size(); ++i) {
                const CapturePaths::Claim claim = claimResult(AtomicFile::createExclusive(created.at(i), reason));
                if (claim != CapturePaths::Claim::Claimed) {
                    removeFiles(created.mid(0, i));
                    return claim;
                }
            }
            return CapturePaths::Claim::Claimed;
        },
        error);
}

// A start that failed before anything was recorded leaves nothing behind: not the empty working files, not the
// manifest, not the folders made for them.
void RecordingManager::discardStartFiles()
{
    removeFiles({ m_workingPath, m_workingMetadataPath, m_manifestPath });
    CapturePaths::removeCreatedFolders(m_createdFolders);
    m_createdFolders.clear();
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
    FramePacer::setFrameRateCap(state == Recording ? RecordingFps : 0);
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
    m_elapsedSeconds = 0;
    m_interruption.clear();
    m_interruptedAtSeconds = 0;
    m_noticeTitle.clear();
    m_noticeText.clear();

    // The display is checked before any file is made for it.
    const QRect captureRect = captureRectForScreen(screen);
    if (captureRect.isEmpty()) {
        qWarning("RecordingManager: no active display found.");
        clearTexts();
        setState(Failed);
        emit finished(false, QString());
        return;
    }
    // A folder that cannot take the files is said as such, not as a manifest that could not be written.
    const QString folderProblem = CapturePaths::folderProblem(recordingFolder());
    if (!folderProblem.isEmpty()) {
        qWarning().noquote() << "RecordingManager: cannot record into the folder" << recordingFolder() << "-"
                             << folderProblem;
        clearTexts();
        setState(Failed);
        emit finished(false, QString());
        return;
    }
    QString pathError;
    m_finalPath = nextRecordingPath(&pathError);
    if (m_finalPath.isEmpty()) {
        qWarning().noquote() << "RecordingManager: could not write recovery manifest for" << recordingFolder() << "-"
                             << pathError;
        CapturePaths::removeCreatedFolders(m_createdFolders);
        m_createdFolders.clear();
        clearTexts();
        setState(Failed);
        emit finished(false, QString());
        return;
    }
    m_recordingId = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    m_workingPath = workingPathFor(m_finalPath);
    m_finalMetadataPath = metadataPathFor(m_finalPath);
    m_workingMetadataPath = metadataPathFor(m_workingPath);
    m_manifestPath = manifestPathFor(m_workingPath);

    const int qualityPreset = m_settings ? m_settings->recordQuality() : 1;
    QString manifestError;
    if (!writeRecoveryManifest(captureRect, qualityPreset, &manifestError)) {
        qWarning() << "RecordingManager: could not write recovery manifest for" << m_workingPath << "-"
                   << manifestError;
        discardStartFiles();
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
    // Registered at every start, so the hook runs before whatever Qt set up until now is torn down by exit().
    std::atexit(finishRecordingsAtExit);

    const QString workingPath = m_workingPath;
    const QString workingMetadataPath = m_workingMetadataPath;
    const QString recordingId = m_recordingId;
    QMetaObject::invokeMethod(
        worker, [=] { worker->start(workingPath, workingMetadataPath, recordingId, captureRect, RecordingFps, qualityPreset); },
        Qt::QueuedConnection);
    setState(Initializing);
}

bool RecordingManager::writeRecoveryManifest(const QRect &captureRect, int qualityPreset, QString *error)
{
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
    manifest.insert(QStringLiteral("fps"), RecordingFps);
    manifest.insert(QStringLiteral("qualityPreset"), qualityPreset);
    manifest.insert(QStringLiteral("recordingId"), m_recordingId);
    manifest.insert(QStringLiteral("status"), QStringLiteral("recording"));
    manifest.insert(QStringLiteral("version"), 1);
    manifest.insert(QStringLiteral("workingMetadataPath"), m_workingMetadataPath);
    manifest.insert(QStringLiteral("workingPath"), m_workingPath);
    return writeJsonAtomically(m_manifestPath, manifest, error);
}

bool RecordingManager::markNeedsRecovery(const QString &manifestPath, const QString &error)
{
    if (manifestPath.isEmpty())
        return true;
    // The manifest is ours: a symbolic link put in its place is not written through.
    if (QFileInfo(manifestPath).isSymLink()) {
        qWarning() << "RecordingManager: could not update recovery manifest" << manifestPath
                   << "- a symbolic link is in its place";
        return false;
    }
    QJsonObject manifest;
    QFile existing(manifestPath);
    if (existing.open(QIODevice::ReadOnly))
        manifest = QJsonDocument::fromJson(existing.readAll()).object();
    existing.close();
    manifest.insert(QStringLiteral("status"), QStringLiteral("needs-recovery"));
    manifest.insert(QStringLiteral("updatedAtUtc"), utcNow());
    manifest.insert(QStringLiteral("error"), error);
    QString writeError;
    if (!writeJsonAtomically(manifestPath, manifest, &writeError)) {
        // The previous manifest stays as it was, so the recording is still announced at the next start.
        qWarning() << "RecordingManager: could not update recovery manifest" << manifestPath << "-" << writeError;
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
    // With no byte of video written there is nothing to recover: the files made for the start go again.
    if (!m_workingPath.isEmpty() && QFileInfo(m_workingPath).size() == 0)
        discardStartFiles();
    else if (!m_manifestPath.isEmpty())
        markNeedsRecovery(m_manifestPath, error);
    m_createdFolders.clear();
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
    // A failure after the presenter's own stop changes nothing they need to hear about.
    if (m_interruption.isEmpty() && m_state != Saving && m_state != Idle && m_state != Failed) {
        m_interruption = error;
        m_interruptedAtSeconds = m_elapsedSeconds;
    }
    stop();
}

void RecordingManager::setNotice(const QString &title, const QString &text)
{
    m_noticeTitle = title;
    m_noticeText = text;
}

// A recording that ended before its first frame (stopped or quit at once, or a disk full from the start) has
// nothing to play and nothing to recover: its files go, and it counts as failed.
bool RecordingManager::discardFramelessRecording(const QString &error)
{
    const bool full = diskFull(error, recordingFolder());
    qWarning().noquote() << "RecordingManager: nothing was recorded; the recording ended before its first frame"
                         << (error.isEmpty() ? QString() : QStringLiteral("- ") + error);
    discardStartFiles();
    setNotice(tr("Recording failed"),
              full ? tr("The disk is full. Nothing was recorded.")
                   : tr("Nothing was recorded: the recording ended before its first frame."));
    clearTexts();
    setState(Failed);
    emit notice(m_noticeTitle, m_noticeText);
    emit finished(false, QString());
    if (m_thread)
        m_thread->quit();
    m_worker = nullptr;
    return true;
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
    const QString interruption = std::exchange(m_interruption, QString());
    const QString cause = interruption.isEmpty() ? error : interruption;
    // The file as the writer left it: finished, or cut back to its last whole fragment when it could not finish.
    const QString written = success ? path : m_workingPath;
    if (!written.isEmpty() && !hasCompleteFragment(written)) {
        discardFramelessRecording(cause);
        return;
    }
    const int reachedSeconds = interruption.isEmpty() ? m_elapsedSeconds : m_interruptedAtSeconds;
    const bool full = diskFull(cause, recordingFolder());
    bool saved = false;
    QString resultPath;
    QString savedMetadataPath;
    // A writer that could not finish (a full disk) leaves whole fragments that play: they are saved like a finished
    // file rather than left hidden, and the presenter is told where the recording ends.
    if (success || !written.isEmpty()) {
        QString promoteError;
        QString finalPath;
        QString finalMetadataPath;
        if (promoteRecording(written, &finalPath, &finalMetadataPath, &promoteError)) {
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
    if (saved && !cause.isEmpty()) {
        const QString reached = formatDuration(reachedSeconds);
        qWarning().noquote() << "RecordingManager: recording interrupted" << (full ? "(disk full)" : "")
                             << "and saved up to" << reached << "as" << resultPath;
        setNotice(tr("Recording stopped"),
                  full ? tr("The disk is full. The recording was saved up to %1.").arg(reached)
                       : tr("The recording could not go on (%1). It was saved up to %2.").arg(cause, reached));
    }
    clearTexts();
    setState(saved ? Idle : Failed);
    if (!m_noticeTitle.isEmpty())
        emit notice(m_noticeTitle, m_noticeText);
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
bool RecordingManager::promoteRecording(const QString &workingPath, QString *finalPath, QString *finalMetadataPath,
                                        QString *error)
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
    QString renameError;
    const QString candidate = CapturePaths::claimFreeName(
        finalInfo.path(), m_stamp, finalInfo.suffix(),
        [&workingPath](const QString &path, QString *reason) {
            if (CapturePaths::nameTaken(path) || CapturePaths::nameTaken(metadataPathFor(path)))
                return CapturePaths::Claim::Taken;
            // Qt renames without replacing, so a file that appears meanwhile is kept and we move on.
            if (QFile::rename(workingPath, path))
                return CapturePaths::Claim::Claimed;
            if (CapturePaths::nameTaken(path))
                return CapturePaths::Claim::Taken;
            *reason = QStringLiteral("Could not rename %1 to %2.").arg(workingPath, path);
            return CapturePaths::Claim::Failed;
        },
        &renameError);
    if (candidate.isEmpty()) {
        *error = renameError;
        return false;
    }
    *finalPath = candidate;
    *finalMetadataPath = metadataPathFor(candidate);
    return true;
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
    const QStringList names = recovery.entryList({ QStringLiteral("*.quorvel-recovery.json") },
                                                 QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QString &name : names) {
        const QString manifestPath = recovery.filePath(name);
        QFile file(manifestPath);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
        const QString workingPath = manifest.value(QStringLiteral("workingPath")).toString();
        if (workingPath.isEmpty() || !QFileInfo::exists(workingPath))
            continue;
        // Killed before its first frame: the working file holds no fragment, nothing can be recovered, and it
        // would be announced at every start. Only files named by our own rules beside this manifest are removed.
        const QString workingMetadataPath = manifest.value(QStringLiteral("workingMetadataPath")).toString();
        if (!hasCompleteFragment(workingPath)
            && QFileInfo(manifestPathFor(workingPath)).absoluteFilePath() == QFileInfo(manifestPath).absoluteFilePath()
            && QFileInfo(workingPath).fileName().endsWith(QStringLiteral(".recording.mp4"))) {
            QStringList gone { workingPath, manifestPath };
            if (workingMetadataPath == metadataPathFor(workingPath))
                gone.append(workingMetadataPath);
            removeFiles(gone);
            qInfo().noquote() << "RecordingManager: removed an interrupted recording that holds no frame:"
                              << workingPath;
            continue;
        }
        qWarning() << "RecordingManager: recoverable recording found"
                   << "workingPath" << workingPath << "finalPath"
                   << manifest.value(QStringLiteral("finalPath")).toString() << "recordingId"
                   << manifest.value(QStringLiteral("recordingId")).toString() << "workingMetadataPath"
                   << manifest.value(QStringLiteral("workingMetadataPath")).toString() << "manifest"
                   << QFileInfo(manifestPath).absoluteFilePath();
    }
}

bool RecordingManager::hasCompleteFragment(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    qint64 offset = 0;
    bool inFragment = false;
    // Top-level boxes only: a fragment is a "moof" followed by its "mdat", and it is whole when the "mdat" ends
    // inside the file.
    while (offset + 8 <= size) {
        if (!file.seek(offset))
            return false;
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            return false;
        quint64 boxSize = qFromBigEndian<quint32>(header.constData());
        const QByteArray type = header.mid(4, 4);
        if (boxSize == 1) {
            if (header.size() < 16)
                return false;
            boxSize = qFromBigEndian<quint64>(header.constData() + 8);
        } else if (boxSize == 0) {
            boxSize = quint64(size - offset); // the box runs to the end of the file
        }
        if (boxSize < 8 || boxSize > quint64(size - offset))
            return false; // cut off
        if (type == "moof")
            inFragment = true;
        else if (type == "mdat" && inFragment)
            return true;
        offset += qint64(boxSize);
    }
    return false;
}
