// The recording session: states, file names, recovery manifests, promotion, the start-up scan and shutdown, with
// real worker threads over a scripted screen and a fake encoder.
#include "fakerecordingbackends.h"
#include "framepacer.h"
#include "logcapture.h"
#include "recordingmanager.h"
#include "settingsmanager.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <cstring>

using State = RecordingManager::State;
Q_DECLARE_METATYPE(RecordingManager::State)

namespace {

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QList<int> states(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &args : spy)
        result.append(int(args.first().value<State>()));
    return result;
}

}

class TestRecordingManager : public QObject
{
    Q_OBJECT

private:
    FakeRecordingBackends fakes;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SettingsManager> settings;
    std::unique_ptr<LogCapture> log;

    QString folder() const { return dir->filePath(QStringLiteral("videos")); }

    std::unique_ptr<RecordingManager> makeManager()
    {
        auto manager = std::make_unique<RecordingManager>(settings.get());
        manager->setBackends(fakes.backends());
        return manager;
    }
    bool waitForState(RecordingManager *manager, State state, int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (manager->state() != state && timer.elapsed() < timeoutMs)
            QTest::qWait(5);
        return manager->state() == state;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<RecordingManager::State>();
        TestSupport::setIdentity();
    }

    void init()
    {
        TestSupport::clearStore();
        fakes = FakeRecordingBackends();
        fakes.screen->monitors = { { 1, QGuiApplication::primaryScreen()->geometry() } };
        fakes.screen->autoIntervalMs = 5;
        dir = std::make_unique<QTemporaryDir>();
        settings = std::make_unique<SettingsManager>();
        settings->setCaptureSaveFolder(folder());
        log.reset();
        log = std::make_unique<LogCapture>();
    }

    void paths_data()
    {
        QTest::addColumn<QString>("finalPath");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("finalMetadata");
        QTest::addColumn<QString>("workingMetadata");
        QTest::addColumn<QString>("manifest");
        QTest::newRow("first name")
            << "/v/Quorvel-20250102-030405.mp4"
            << "/v/.Quorvel-20250102-030405.recording.mp4"
            << "/v/.quorvel/metadata/Quorvel-20250102-030405.mp4.cursor.jsonl"
            << "/v/.quorvel/metadata/.Quorvel-20250102-030405.recording.mp4.cursor.jsonl"
            << "/v/.quorvel/recovery/.Quorvel-20250102-030405.recording.mp4.quorvel-recovery.json";
        QTest::newRow("counter name") << "/a b/Quorvel-T-2.mp4"
                                      << "/a b/.Quorvel-T-2.recording.mp4"
                                      << "/a b/.quorvel/metadata/Quorvel-T-2.mp4.cursor.jsonl"
                                      << "/a b/.quorvel/metadata/.Quorvel-T-2.recording.mp4.cursor.jsonl"
                                      << "/a b/.quorvel/recovery/.Quorvel-T-2.recording.mp4.quorvel-recovery.json";
    }
    void paths()
    {
        QFETCH(QString, finalPath);
        QFETCH(QString, working);
        QFETCH(QString, finalMetadata);
        QFETCH(QString, workingMetadata);
        QFETCH(QString, manifest);
        QCOMPARE(RecordingManager::workingPathFor(finalPath), working);
        QCOMPARE(RecordingManager::metadataPathFor(finalPath), finalMetadata);
        QCOMPARE(RecordingManager::metadataPathFor(working), workingMetadata);
        QCOMPARE(RecordingManager::manifestPathFor(working), manifest);
    }

    void recordingFolderRule_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home shorthand") << "  ~/clips " << QDir::homePath() + "/clips";
        QTest::newRow("empty: downloads") << "" << QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QTest::newRow("as given") << "/tmp/x"
                                  << "/tmp/x";
        QTest::newRow("lone tilde: home") << "~" << QDir::homePath();
        QTest::newRow("relative: below home") << "clips/new" << QDir::homePath() + "/clips/new";
        QTest::newRow("address: a local folder below home")
            << "tcp://127.0.0.1:9" << QDir::homePath() + "/tcp:/127.0.0.1:9";
    }
    void recordingFolderRule()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        settings->setCaptureSaveFolder(setting);
        RecordingManager manager(settings.get());
        QCOMPARE(manager.recordingFolder(), expected);
    }

    // The frames are paced and written on the recording's own thread: a GUI thread that is busy for a while (a long
    // frame of the overlay, a slow event) costs the recording no frame time.
    void framesGoOnWhileTheGuiThreadIsBusy()
    {
        auto manager = makeManager();
        manager->start();
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        QTRY_VERIFY_WITH_TIMEOUT(fakes.sink->frameCount() >= 3, 10000);
        const int before = fakes.sink->frameCount();
        QThread::msleep(700); // the GUI thread busy
        const int during = fakes.sink->frameCount() - before;
        QVERIFY2(during >= 7, qPrintable(QString::number(during)));
        manager->stop();
        QVERIFY(waitForState(manager.get(), RecordingManager::Idle, 20000));
    }

    // A whole recording: the manifest marks it while it runs; afterwards the final files exist, and the
    // working files and the manifest are gone.
    void savedRecording()
    {
        settings->setRecordQuality(2);
        auto manager = makeManager();
        QSignalSpy stateSpy(manager.get(), &RecordingManager::stateChanged);
        QSignalSpy elapsedSpy(manager.get(), &RecordingManager::elapsedSecondsChanged);
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        manager->start(nullptr);
        QCOMPARE(manager->state(), RecordingManager::Initializing);
        const QString finalPath = manager->finalPath();
        const QString manifestPath = manager->manifestPath();
        const QString finalMetadata = manager->finalMetadataPath();
        const QString id = manager->recordingId();
        QVERIFY(QFileInfo(finalPath).fileName().contains(
            QRegularExpression(QStringLiteral("^Quorvel-\\d{8}-\\d{6}\\.mp4$"))));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(id)
                    .hasMatch());

        const QByteArray manifestText = readBytes(manifestPath);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QByteArray expectedStart =
            QStringLiteral("{\n    \"captureRect\": {\n        \"height\": %1,\n        \"width\": %2,\n"
                           "        \"x\": 0,\n        \"y\": 0\n    },\n    \"createdAtUtc\": \"")
                .arg(screen.height())
                .arg(screen.width())
                .toUtf8();
        QVERIFY2(manifestText.startsWith(expectedStart), manifestText.constData());
        QVERIFY(manifestText.endsWith("}\n"));
        const QJsonObject manifest = readJson(manifestPath);
        QCOMPARE(manifest.keys(),
                 (QStringList { "captureRect", "createdAtUtc", "finalMetadataPath", "finalPath", "fps", "qualityPreset",
                                "recordingId", "status", "version", "workingMetadataPath", "workingPath" }));
        QCOMPARE(manifest.value(QStringLiteral("status")).toString(), QStringLiteral("recording"));
        QCOMPARE(manifest.value(QStringLiteral("qualityPreset")).toInt(), 2);
        QCOMPARE(manifest.value(QStringLiteral("fps")).toInt(), 30);
        QCOMPARE(manifest.value(QStringLiteral("finalPath")).toString(), finalPath);
        QCOMPARE(manifest.value(QStringLiteral("recordingId")).toString(), id);

        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        // The manifest names the working file the encoder writes, so what a crash leaves can be found again.
        const QString working = manifest.value(QStringLiteral("workingPath")).toString();
        QCOMPARE(working, fakes.sink->settings.path);
        QVERIFY2(QFileInfo(working).isFile(), qPrintable(working));
        QCOMPARE(elapsedSpy.count(), 1);
        QCOMPARE(elapsedSpy.first().first().toInt(), 0);
        QTRY_VERIFY(fakes.sink->frameCount() >= 3);
        manager->stop();
        QCOMPARE(manager->state(), RecordingManager::Saving);
        QVERIFY(finished.wait(5000));
        QCOMPARE(states(stateSpy), (QList<int> { 5, 1, 3, 0 }));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(finished.first().at(1).toString(), finalPath);
        QCOMPARE(filesUnder(folder()),
                 (QStringList { QStringLiteral(".quorvel/metadata/") + QFileInfo(finalMetadata).fileName(),
                                QFileInfo(finalPath).fileName() }));
        QVERIFY(QFileInfo(dir->filePath(QStringLiteral("videos/.quorvel/recovery"))).isDir());
        QCOMPARE(fakes.sink->settings.path, RecordingManager::workingPathFor(finalPath));
        QCOMPARE(log->count(QStringLiteral("RecordingManager: metadata saved")), 1);
        QVERIFY(manager->finalPath().isEmpty());
    }

    void sameSecondGetsACounter()
    {
        QDir().mkpath(folder());
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = 0; s < 2; ++s) {
            QFile taken(QDir(folder()).filePath(
                QStringLiteral("Quorvel-%1.mp4").arg(now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")))));
            QVERIFY(taken.open(QIODevice::WriteOnly));
        }
        auto manager = makeManager();
        manager->start(nullptr);
        const QString name = QFileInfo(manager->finalPath()).completeBaseName();
        QVERIFY2(name.endsWith(QStringLiteral("-2")), qPrintable(name));
        QCOMPARE(QFileInfo(manager->workingPath()).fileName(), QStringLiteral(".%1.recording.mp4").arg(name));
        QCOMPARE(QFileInfo(manager->manifestPath()).fileName(),
                 QStringLiteral(".%1.recording.mp4.quorvel-recovery.json").arg(name));
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
    }

    void startWhileRecordingIsRefused()
    {
        auto manager = makeManager();
        manager->start(nullptr);
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        const QString finalPath = manager->finalPath();
        manager->start(nullptr);
        QCOMPARE(log->count(QStringLiteral("RecordingManager: cannot start — already in state 1")), 1);
        QCOMPARE(manager->finalPath(), finalPath);
        QCOMPARE(manager->state(), RecordingManager::Recording);
    }

    // Stopped (or quit) before the first frame: the file would hold a header and no picture. It counts as failed,
    // the presenter is told, and nothing is left behind.
    void stopBeforeTheFirstFrame_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("stop") << false;
        QTest::newRow("quit") << true;
    }
    void stopBeforeTheFirstFrame()
    {
        QFETCH(bool, quit);
        auto manager = makeManager();
        QSignalSpy stateSpy(manager.get(), &RecordingManager::stateChanged);
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        QSignalSpy notice(manager.get(), &RecordingManager::notice);
        manager->start(nullptr);
        if (quit) {
            manager.reset(); // the shutdown path: stop, then wait for the worker's report
        } else {
            manager->stop();
            QVERIFY(finished.wait(5000));
            QCOMPARE(states(stateSpy), (QList<int> { 5, 3, 4 }));
            QCOMPARE(manager->noticeTitle(), QStringLiteral("Recording failed"));
        }
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(finished.first().at(1).toString(), QString());
        QCOMPARE(notice.count(), 1);
        QCOMPARE(notice.first().at(1).toString(),
                 QStringLiteral("Nothing was recorded: the recording ended before its first frame."));
        QCOMPARE(fakes.sink->frameCount(), 0);
        QCOMPARE(log->count(QStringLiteral("RecordingManager: nothing was recorded")), 1);
        QCOMPARE(filesUnder(folder()), QStringList());
    }

    void workerStartFails()
    {
        fakes.screen->supported = false;
        auto manager = makeManager();
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        manager->start(nullptr);
        const QString manifestPath = manager->manifestPath();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(finished.first().at(1).toString(), QString());
        QCOMPARE(manager->state(), RecordingManager::Failed);
        QCOMPARE(log->count(QStringLiteral("Recorder::start failed:")), 1);
        // Nothing was recorded, so nothing is left to recover: the files and folders made for the start go.
        QVERIFY(!manifestPath.isEmpty());
        QCOMPARE(filesUnder(folder()), QStringList());
        QVERIFY(!QFileInfo::exists(QDir(folder()).filePath(QStringLiteral(".quorvel"))));

        // Failed allows a new start.
        fakes.screen->supported = true;
        manager->start(nullptr);
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
    }

    void folderCannotBeCreated()
    {
        QFile blocker(dir->filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        settings->setCaptureSaveFolder(dir->filePath(QStringLiteral("file/videos")));
        auto manager = makeManager();
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        manager->start(nullptr);
        QCOMPARE(manager->state(), RecordingManager::Failed);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        // Said as what it is: the folder, not the manifest.
        const QStringList warnings = log->matching(QStringLiteral("RecordingManager: cannot record into the folder"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(qt_error_string(ENOTDIR)), qPrintable(warnings.first()));
        QCOMPARE(log->count(QStringLiteral("RecordingManager: could not write recovery manifest for")), 0);
        QCOMPARE(fakes.screen->starts, 0);
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList { "file" });
        QVERIFY(manager->finalPath().isEmpty());
        // Stop in Failed goes through Saving back to Failed.
        QSignalSpy stateSpy(manager.get(), &RecordingManager::stateChanged);
        manager->stop();
        QCOMPARE(states(stateSpy), (QList<int> { 3, 4 }));
        QCOMPARE(finished.count(), 2);
    }

    // Recorded seconds leave out the pause; the part of a second before the pause is not counted.
    void pauseAndResume()
    {
        auto manager = makeManager();
        QSignalSpy elapsedSpy(manager.get(), &RecordingManager::elapsedSecondsChanged);
        manager->start(nullptr);
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        // The windows draw no more often than the recording takes frames while it runs, and freely otherwise.
        QCOMPARE(FramePacer::frameRateCap(), 30.0);
        QTest::qWait(2600);
        manager->togglePause();
        QCOMPARE(manager->state(), RecordingManager::Paused);
        QCOMPARE(FramePacer::frameRateCap(), 0.0);
        QCOMPARE(manager->elapsedSeconds(), 2);
        const int framesAtPause = fakes.sink->frameCount();
        QTest::qWait(1200);
        QCOMPARE(manager->elapsedSeconds(), 2);
        QVERIFY(fakes.sink->frameCount() <= framesAtPause + 1);
        QElapsedTimer sinceResume;
        sinceResume.start();
        manager->togglePause();
        QCOMPARE(manager->state(), RecordingManager::Recording);
        QTRY_COMPARE(manager->elapsedSeconds(), 3);
        QVERIFY(sinceResume.elapsed() >= 950);
        QTRY_VERIFY(fakes.sink->frameCount() > framesAtPause + 3);
        QCOMPARE(FramePacer::frameRateCap(), 30.0);
        manager->togglePause();
        manager->togglePause();
        manager->stop();
        QTRY_COMPARE(manager->state(), RecordingManager::Idle);
        QCOMPARE(FramePacer::frameRateCap(), 0.0);
    }

    // Promotion never deletes a file already at the final name: the video takes the next free name.
    void existingFinalFileIsKept()
    {
        auto manager = makeManager();
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        manager->start(nullptr);
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        const QString finalPath = manager->finalPath();
        {
            QFile other(finalPath);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("precious");
        }
        manager->stop();
        QVERIFY(finished.wait(5000));
        QCOMPARE(readBytes(finalPath), QByteArray("precious"));
        const QString saved = finished.first().at(1).toString();
        QCOMPARE(QFileInfo(saved).completeBaseName(), QFileInfo(finalPath).completeBaseName() + QStringLiteral("-2"));
        QVERIFY(readBytes(saved).contains("fake-mp4"));
        QVERIFY(QFileInfo::exists(RecordingManager::metadataPathFor(saved)));
    }

    // A recording that cannot go on (a full disk, a frame that cannot be written) or cannot be finished keeps
    // what was written: the whole fragments play, so they get the final name, and the presenter is told why the
    // recording stopped and up to when it was saved.
    void recordingThatStopsOnItsOwnKeepsWhatWasWritten_data()
    {
        QTest::addColumn<int>("failWriteAt");
        QTest::addColumn<QString>("writeError");
        QTest::addColumn<QString>("finishError");
        QTest::addColumn<QString>("told"); // a pattern: the time reached depends on the machine's pace
        const QString noSpace = QStringLiteral("AVERROR 0xffffffe4: ") + qt_error_string(ENOSPC);
        QTest::newRow("disk full while recording")
            << 3 << QStringLiteral("av_interleaved_write_frame failed: ") + noSpace << QString()
            << "^The disk is full\\. The recording was saved up to 0:\\d\\d\\.$";
        QTest::newRow("disk full when finishing")
            << -1 << QString() << QStringLiteral("av_write_trailer failed: ") + noSpace
            << "^The disk is full\\. The recording was saved up to 0:\\d\\d\\.$";
        QTest::newRow("frame that cannot be written")
            << 3 << QStringLiteral("av_interleaved_write_frame failed: Invalid argument") << QString()
            << "^The recording could not go on \\(av_interleaved_write_frame failed: Invalid argument\\)\\. It was "
               "saved up to 0:\\d\\d\\.$";
    }
    void recordingThatStopsOnItsOwnKeepsWhatWasWritten()
    {
        QFETCH(int, failWriteAt);
        QFETCH(QString, writeError);
        QFETCH(QString, finishError);
        QFETCH(QString, told);
        fakes.sink->failWriteAt = failWriteAt;
        if (!writeError.isEmpty())
            fakes.sink->writeError = writeError;
        fakes.sink->finishError = finishError;
        auto manager = makeManager();
        QSignalSpy stateSpy(manager.get(), &RecordingManager::stateChanged);
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        QSignalSpy notice(manager.get(), &RecordingManager::notice);
        manager->start(nullptr);
        const QString finalPath = manager->finalPath();
        if (failWriteAt < 0) {
            QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
            QTRY_VERIFY(fakes.sink->frameCount() >= 3);
            manager->stop();
        }
        QVERIFY(finished.wait(5000));
        QCOMPARE(states(stateSpy), (QList<int> { 5, 1, 3, 0 }));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(finished.first().at(1).toString(), finalPath);
        QVERIFY(RecordingManager::hasCompleteFragment(finalPath));
        QCOMPARE(notice.count(), 1);
        QCOMPARE(notice.first().at(0).toString(), QStringLiteral("Recording stopped"));
        QVERIFY2(QRegularExpression(told).match(notice.first().at(1).toString()).hasMatch(),
                 qPrintable(notice.first().at(1).toString()));
        QCOMPARE(filesUnder(folder()),
                 (QStringList { QStringLiteral(".quorvel/metadata/") + QFileInfo(finalPath).fileName()
                                    + QStringLiteral(".cursor.jsonl"),
                                QFileInfo(finalPath).fileName() }));
    }

    // A full disk from the first frame on leaves nothing to save.
    void diskFullBeforeTheFirstFrame()
    {
        fakes.sink->failWriteAt = 0;
        auto manager = makeManager();
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        QSignalSpy notice(manager.get(), &RecordingManager::notice);
        manager->start(nullptr);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(manager->state(), RecordingManager::Failed);
        QCOMPARE(notice.count(), 1);
        QCOMPARE(notice.first().at(1).toString(), QStringLiteral("The disk is full. Nothing was recorded."));
        QCOMPARE(filesUnder(folder()), QStringList());
    }

    // The fragments of a working file, as a crash or a full disk leaves them.
    void completeFragments_data()
    {
        const auto box = [](const char *type, const QByteArray &payload) {
            QByteArray bytes(4, 0);
            qToBigEndian<quint32>(quint32(8 + payload.size()), bytes.data());
            return bytes + QByteArray(type, 4) + payload;
        };
        const QByteArray header = box("ftyp", "isom") + box("moov", QByteArray(40, 'm'));
        QByteArray large(16, 0);
        qToBigEndian<quint32>(1, large.data());
        memcpy(large.data() + 4, "mdat", 4);
        qToBigEndian<quint64>(16 + 3, large.data() + 8);
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("header only") << header << false;
        QTest::newRow("one fragment") << header + box("moof", "x") + box("mdat", "frame") << true;
        QTest::newRow("media data cut off") << header + box("moof", "x") + box("mdat", "frame").left(10) << false;
        QTest::newRow("media data without a fragment") << header + box("mdat", "frame") << false;
        QTest::newRow("64-bit size") << header + box("moof", "x") + large + "abc" << true;
        QTest::newRow("not an MP4") << QByteArray("hello, this is text, not boxes") << false;
    }
    void completeFragments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        const QString path = dir->filePath(QStringLiteral("probe.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(RecordingManager::hasCompleteFragment(path), complete);
    }

    // A crash or kill right after the start leaves an empty working file: nothing to recover, so the start-up
    // scan removes it with its manifest and cursor track instead of announcing it at every start.
    void startupScanRemovesRecordingsWithoutAFrame()
    {
        auto manager = makeManager();
        manager->start(nullptr);
        const QString workingPath = manager->workingPath();
        const QString metadataPath = manager->workingMetadataPath();
        const QString manifestPath = manager->manifestPath();
        QVERIFY(QFileInfo::exists(manifestPath));
        // What a kill leaves: the manager's files as they are at this moment.
        const QByteArray manifest = readBytes(manifestPath);
        manager.reset();
        QVERIFY(QDir().mkpath(QFileInfo(manifestPath).path()));
        QVERIFY(QDir().mkpath(QFileInfo(metadataPath).path()));
        for (const QString &path : { workingPath, metadataPath }) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        {
            QFile file(manifestPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(manifest);
        }
        log->clear();
        RecordingManager restarted(settings.get());
        QCOMPARE(log->count(QStringLiteral("RecordingManager: recoverable recording found")), 0);
        QCOMPARE(log->count(QStringLiteral("RecordingManager: removed an interrupted recording that holds no frame")),
                 1);
        QVERIFY(!QFileInfo::exists(workingPath));
        QVERIFY(!QFileInfo::exists(metadataPath));
        QVERIFY(!QFileInfo::exists(manifestPath));
    }

    void startupScanReportsAndTouchesNothing()
    {
        const QDir recovery(QDir(folder()).filePath(QStringLiteral(".quorvel/recovery")));
        QVERIFY(recovery.mkpath(QStringLiteral(".")));
        const QString alive = QDir(folder()).filePath(QStringLiteral(".Quorvel-A.recording.mp4"));
        {
            // One whole fragment: a header, a movie fragment and its media data.
            QFile file(alive);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromHex("0000000c667479706973366d00000008") + "moov"
                       + QByteArray::fromHex("00000008") + "moof" + QByteArray::fromHex("0000000a") + "mdat" + "xy");
        }
        const auto writeManifest = [&](const QString &name, const QByteArray &text) {
            QFile file(recovery.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        writeManifest(QStringLiteral(".Quorvel-A.recording.mp4.quorvel-recovery.json"),
                      QJsonDocument(QJsonObject { { "workingPath", alive },
                                                  { "finalPath", "F" },
                                                  { "recordingId", "id-a" },
                                                  { "workingMetadataPath", "M" },
                                                  { "status", "recording" } })
                          .toJson());
        writeManifest(QStringLiteral("b.quorvel-recovery.json"),
                      QJsonDocument(QJsonObject { { "workingPath", folder() + "/gone.mp4" } }).toJson());
        writeManifest(QStringLiteral("c.quorvel-recovery.json"), "not json");
        writeManifest(QStringLiteral("d.json"), "{}");
        const QStringList before = filesUnder(folder());
        RecordingManager manager(settings.get());
        const QStringList found = log->matching(QStringLiteral("RecordingManager: recoverable recording found"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first(),
                 QStringLiteral("RecordingManager: recoverable recording found workingPath \"%1\" finalPath "
                                "\"F\" recordingId \"id-a\" workingMetadataPath \"M\" manifest \"%2\"")
                     .arg(alive, recovery.filePath(QStringLiteral(".Quorvel-A.recording.mp4.quorvel-recovery.json"))));
        QCOMPARE(filesUnder(folder()), before);
        QCOMPARE(readJson(recovery.filePath(QStringLiteral(".Quorvel-A.recording.mp4.quorvel-recovery.json")))
                     .value("status")
                     .toString(),
                 QStringLiteral("recording"));
    }

    // Quitting while recording finishes the file and saves it under its final name, also when the worker is
    // busy with a frame at that moment.
    void shutdownWhileRecordingSaves_data()
    {
        QTest::addColumn<int>("writeDelayMs");
        QTest::newRow("idle worker") << 0;
        QTest::newRow("busy worker") << 30;
    }
    void shutdownWhileRecordingSaves()
    {
        QFETCH(int, writeDelayMs);
        fakes.sink->writeDelayMs = writeDelayMs;
        auto manager = makeManager();
        manager->start(nullptr);
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        const QString finalPath = manager->finalPath();
        const QString manifestPath = manager->manifestPath();
        QTRY_VERIFY(fakes.sink->frameCount() >= 2);
        manager.reset();
        QVERIFY(QFileInfo::exists(finalPath));
        QVERIFY(!QFileInfo::exists(manifestPath));
        QVERIFY(!QFileInfo::exists(RecordingManager::workingPathFor(finalPath)));
        QVERIFY(QFileInfo::exists(RecordingManager::metadataPathFor(finalPath)));
        QCOMPARE(fakes.sink->finishCount(), 1);
    }

    // A worker that cannot finish within the shutdown wait is left running, never destroyed.
    void shutdownDoesNotDestroyARunningThread()
    {
        fakes.sink->finishBlocked = true;
        auto manager = makeManager();
        manager->start(nullptr);
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        const QString manifestPath = manager->manifestPath();
        QElapsedTimer timer;
        timer.start();
        manager.reset();
        QVERIFY(timer.elapsed() >= 5900);
        QCOMPARE(log->count(QStringLiteral("RecordingWorker did not finish in 6 s — video may be incomplete.")), 1);
        QCOMPARE(readJson(manifestPath).value(QStringLiteral("status")).toString(), QStringLiteral("recording"));
        fakes.sink->finishBlocked = false;
        QTRY_COMPARE(fakes.sink->finishCount(), 1);
    }

    // A start on a full disk fails cleanly: no empty hidden files, no folders made for them.
    void fullDiskStartLeavesNothing()
    {
        SmallDisk disk;
        QVERIFY2(disk.isMounted(), qPrintable(disk.whyNotMounted()));
        const QString videos = disk.filePath(QStringLiteral("videos"));
        QVERIFY(QDir().mkpath(videos));
        QVERIFY(disk.fill());
        settings->setCaptureSaveFolder(videos);
        auto manager = makeManager();
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        manager->start(nullptr);
        QCOMPARE(manager->state(), RecordingManager::Failed);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        const QStringList warnings = log->matching(
            QStringLiteral("RecordingManager: could not write recovery manifest for"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(qt_error_string(ENOSPC)), qPrintable(warnings.first()));
        QCOMPARE(fakes.screen->starts, 0);
        QCOMPARE(QDir(videos).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Marking a manifest on a full disk fails and leaves the manifest as it was, so the start-up scan still
    // announces the recording.
    void markingOnAFullDiskKeepsTheManifest()
    {
        SmallDisk disk;
        QVERIFY2(disk.isMounted(), qPrintable(disk.whyNotMounted()));
        settings->setCaptureSaveFolder(disk.filePath(QStringLiteral("videos")));
        auto manager = makeManager();
        manager->start(nullptr);
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        const QString manifestPath = manager->manifestPath();
        const QByteArray before = readBytes(manifestPath);
        QVERIFY(before.contains("\"status\": \"recording\""));
        QVERIFY(disk.fill());

        QVERIFY(!RecordingManager::markNeedsRecovery(manifestPath, QStringLiteral("disk full")));
        QCOMPARE(readBytes(manifestPath), before);
        const QStringList warnings = log->matching(
            QStringLiteral("RecordingManager: could not update recovery manifest"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(qt_error_string(ENOSPC)), qPrintable(warnings.first()));
        QCOMPARE(QDir(QFileInfo(manifestPath).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        disk.unfill();
        QVERIFY(RecordingManager::markNeedsRecovery(manifestPath, QStringLiteral("disk full")));
        QCOMPARE(readJson(manifestPath).value(QStringLiteral("status")).toString(), QStringLiteral("needs-recovery"));
        manager.reset();
    }

    // Names planted in a shared folder (a symbolic link at the working, cursor-track or manifest name of the
    // second, or the final one) are never followed: the recording takes the next number whose names are all free,
    // and the link's target is untouched.
    void plantedNamesAreSkipped_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("final") << "final";
        QTest::newRow("working") << "working";
        QTest::newRow("working cursor track") << "workingMetadata";
        QTest::newRow("final cursor track") << "finalMetadata";
        QTest::newRow("manifest") << "manifest";
    }

    void plantedNamesAreSkipped()
    {
        QFETCH(QString, which);
        const QString victim = dir->filePath(QStringLiteral("victim.txt"));
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        const QDir videos(folder());
        QVERIFY(videos.mkpath(QStringLiteral(".quorvel/metadata")));
        QVERIFY(videos.mkpath(QStringLiteral(".quorvel/recovery")));
        // The second may turn while the test runs: plant the names of this second and the next few.
        QStringList planted;
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = 0; second < 4; ++second) {
            const QString finalPath = videos.filePath(
                QStringLiteral("Quorvel-%1.mp4").arg(now.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss"))));
            const QString working = RecordingManager::workingPathFor(finalPath);
            const QHash<QString, QString> names { { "final", finalPath },
                                                  { "working", working },
                                                  { "workingMetadata", RecordingManager::metadataPathFor(working) },
                                                  { "finalMetadata", RecordingManager::metadataPathFor(finalPath) },
                                                  { "manifest", RecordingManager::manifestPathFor(working) } };
            QVERIFY(QFile::link(victim, names.value(which)));
            planted.append(names.value(which));
        }
        auto manager = makeManager();
        QSignalSpy finished(manager.get(), &RecordingManager::finished);
        manager->start(nullptr);
        QVERIFY(waitForState(manager.get(), RecordingManager::Recording));
        QVERIFY2(QFileInfo(manager->finalPath()).completeBaseName().endsWith(QStringLiteral("-2")),
                 qPrintable(manager->finalPath()));
        for (const QString &path : { manager->workingPath(), manager->workingMetadataPath(), manager->manifestPath() })
            QVERIFY2(!QFileInfo(path).isSymLink() && QFileInfo(path).isFile(), qPrintable(path));
        manager->stop();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QVERIFY(readBytes(finished.first().at(1).toString()).contains("fake-mp4"));
        QCOMPARE(readBytes(victim), QByteArray("keep me"));
        for (const QString &path : qAsConst(planted))
            QVERIFY2(QFileInfo(path).isSymLink(), qPrintable(path));
    }
};

QTEST_MAIN(TestRecordingManager)
#include "tst_recordingmanager.moc"
