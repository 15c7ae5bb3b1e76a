// The recording worker: frame pacing on the recording clock, dropped-frame counting, pause, the cursor track,
// start failures and the stop report, over a scripted screen, a fake encoder and a clock moved by hand.
#include "fakerecordingbackends.h"
#include "logcapture.h"
#include "recordingworker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

class TestRecordingWorker : public QObject {
    Q_OBJECT

private:
    FakeRecordingBackends fakes;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LogCapture> log;
    const QRect captureRect { 100, 20, 640, 360 };

    QString videoPath() const { return dir->filePath(QStringLiteral("video.mp4")); }
    QString trackPath() const { return dir->filePath(QStringLiteral("meta/video.mp4.cursor.jsonl")); }

    std::unique_ptr<RecordingWorker> startedWorker(const QString &metadataPath)
    {
        auto worker = std::make_unique<RecordingWorker>(fakes.backends());
        QSignalSpy started(worker.get(), &RecordingWorker::started);
        worker->start(videoPath(), metadataPath, QStringLiteral("rec-id"), captureRect, 30, 1);
        if (started.count() != 1)
            return nullptr;
        return worker;
    }
    // A tick at t ms of the recording, with a fresh frame waiting.
    void tickAt(RecordingWorker *worker, qint64 t)
    {
        fakes.clock->nowMs = 1000 + t;
        fakes.screen->deliver();
        worker->captureFrame();
    }
    QList<QJsonObject> trackRecords() const
    {
        QFile file(trackPath());
        file.open(QIODevice::ReadOnly);
        QList<QJsonObject> records;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty())
                records.append(QJsonDocument::fromJson(line).object());
        return records;
    }

private slots:
    void init()
    {
        fakes = FakeRecordingBackends();
        fakes.clock = std::make_shared<FakeClock>();
        fakes.clock->nowMs = 1000;
        dir = std::make_unique<QTemporaryDir>();
        log.reset();
        log = std::make_unique<LogCapture>();
    }

    void pacing_data()
    {
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::addColumn<int>("captured");
        QTest::addColumn<int>("dropped");
        QTest::newRow("first tick at 33 ms is frame 0") << QList<qint64> { 33 } << 1 << 0;
        QTest::newRow("200 ms late: five frame times skipped") << QList<qint64> { 33, 233 } << 2 << 5;
        QTest::newRow("a tick inside the same frame time") << QList<qint64> { 10, 33 } << 1 << 1;
        QTest::newRow("punctual ticks") << QList<qint64> { 33, 66, 99, 132 } << 4 << 0;
    }
    void pacing()
    {
        QFETCH(QList<qint64>, ticks);
        QFETCH(int, captured);
        QFETCH(int, dropped);
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        for (qint64 t : ticks)
            tickAt(worker.get(), t);
        QCOMPARE(int(worker->capturedFrames()), captured);
        QCOMPARE(int(worker->writtenFrames()), captured);
        QCOMPARE(int(worker->droppedFrames()), dropped);
        // Each frame carries the clock time of its tick (in 100 ns units after the writer).
        QCOMPARE(fakes.sink->times.size(), captured);
        QCOMPARE(fakes.sink->times.first(), ticks.first() * 10000);
    }

    // The clock keeps running through a pause: the paused frame times count as dropped and the timeline keeps
    // the gap. While paused, the frame timer does not tick at all.
    void pauseKeepsTheTimeline()
    {
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        tickAt(worker.get(), 33);
        tickAt(worker.get(), 66);
        worker->pause();
        const quint64 droppedBefore = worker->droppedFrames();
        QTest::qWait(150); // a running frame timer would tick here (same clock: counted as dropped)
        QCOMPARE(worker->droppedFrames(), droppedBefore);
        tickAt(worker.get(), 10066);
        QCOMPARE(worker->droppedFrames(), droppedBefore + 299);
        worker->resume();
        QTRY_VERIFY(worker->droppedFrames() > droppedBefore + 299);
        worker->stop();
        const QList<QJsonObject> records = trackRecords();
        QCOMPARE(records.size(), 4);
        QCOMPARE(records.at(3).value(QStringLiteral("tMs")).toInteger()
                - records.at(2).value(QStringLiteral("tMs")).toInteger(),
            10000);
    }

    void cursorTrack()
    {
        {
            std::lock_guard<std::mutex> lock(fakes.pointer->mutex);
            fakes.pointer->position = QPoint(150, 70);
            fakes.pointer->buttons = 1 | 4;
        }
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        // The header reaches the disk at once.
        QList<QJsonObject> records = trackRecords();
        QCOMPARE(records.size(), 1);
        const QJsonObject header = records.first();
        QCOMPARE(header.keys(), (QStringList { "coordinateSpace", "createdAtUtc", "recordingId", "type", "version" }));
        QCOMPARE(header.value(QStringLiteral("type")).toString(), QStringLiteral("quorvel-recording-metadata"));
        QCOMPARE(header.value(QStringLiteral("coordinateSpace")).toString(), QStringLiteral("global-screen"));
        QVERIFY(header.value(QStringLiteral("createdAtUtc")).toString().endsWith(QLatin1Char('Z')));

        tickAt(worker.get(), 33);
        {
            std::lock_guard<std::mutex> lock(fakes.pointer->mutex);
            fakes.pointer->available = false;
            fakes.pointer->buttons = 2;
        }
        tickAt(worker.get(), 66);
        // Samples are flushed once per 30 lines, so a crash loses at most 29.
        QCOMPARE(trackRecords().size(), 1);
        for (int i = 3; i <= 30; ++i)
            tickAt(worker.get(), i * 34);
        records = trackRecords();
        QCOMPARE(records.size(), 31);
        const QJsonObject sample = records.at(1);
        QCOMPARE(sample.keys(),
            (QStringList { "buttons", "recordingId", "relativeX", "relativeY", "tMs", "type", "x", "y" }));
        QCOMPARE(sample.value(QStringLiteral("x")).toInt(), 150);
        QCOMPARE(sample.value(QStringLiteral("relativeX")).toInt(), 50);
        QCOMPARE(sample.value(QStringLiteral("relativeY")).toInt(), 50);
        QCOMPARE(sample.value(QStringLiteral("buttons")).toInt(), 5);
        QCOMPARE(sample.value(QStringLiteral("tMs")).toInteger(), 33);
        QCOMPARE(sample.value(QStringLiteral("recordingId")).toString(), QStringLiteral("rec-id"));
        QCOMPARE(records.at(2).keys(), (QStringList { "buttons", "recordingId", "tMs", "type" }));
        QCOMPARE(records.at(2).value(QStringLiteral("buttons")).toInt(), 2);
        // The raw line is compact JSON.
        QFile file(trackPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readLine().contains(' '));
    }

    void noTrackWithoutMetadataPath()
    {
        auto worker = startedWorker(QString());
        QVERIFY(worker);
        tickAt(worker.get(), 33);
        QCOMPARE(worker->writtenFrames(), 1u);
        worker->stop();
        QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("meta"))));
    }

    void startFailures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        QTest::newRow("track cannot be created") << "track"
                                                 << "Could not create recording metadata file: %1";
        QTest::newRow("capture unavailable") << "capture"
                                             << "Screen capture is not available on the \"fake\" platform.";
        QTest::newRow("encoder cannot open") << "encoder"
                                             << "avio_open failed: AVERROR 0xfffffff3: Permission denied";
    }
    void startFailures()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QString metadataPath = trackPath();
        if (setup == QLatin1String("track")) {
            QFile blocker(dir->filePath(QStringLiteral("meta")));
            QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
            expected = expected.arg(metadataPath);
        }
        fakes.screen->supported = setup != QLatin1String("capture");
        if (setup == QLatin1String("encoder"))
            fakes.sink->beginError = expected;
        RecordingWorker worker(fakes.backends());
        QSignalSpy startFailed(&worker, &RecordingWorker::startFailed);
        QSignalSpy stopped(&worker, &RecordingWorker::stopped);
        worker.start(videoPath(), metadataPath, QStringLiteral("rec-id"), captureRect, 30, 1);
        QCOMPARE(startFailed.count(), 1);
        QCOMPARE(startFailed.first().first().toString(), expected);
        worker.captureFrame(); // nothing to do without a writer
        worker.stop();
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(log->count(QStringLiteral("RecordingWorker stats:")), 0);
    }

    void secondStartIsRefused()
    {
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        QSignalSpy startFailed(worker.get(), &RecordingWorker::startFailed);
        worker->start(videoPath(), trackPath(), QStringLiteral("other"), captureRect, 30, 1);
        QCOMPARE(startFailed.count(), 1);
        QCOMPARE(startFailed.first().first().toString(), QStringLiteral("Recorder already started."));
        tickAt(worker.get(), 33);
        QCOMPARE(worker->writtenFrames(), 1u);
    }

    // A failing tick reports, and the next one tries again: only a stop ends the recording.
    void failingTicksReportEveryTime()
    {
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        QSignalSpy failed(worker.get(), &RecordingWorker::failed);
        fakes.clock->nowMs = 1033;
        worker->captureFrame(); // no frame comes
        fakes.clock->nowMs = 1066;
        worker->captureFrame();
        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.at(0).first().toString(), QStringLiteral("Windows Graphics Capture did not produce a frame."));
        fakes.sink->failWriteAt = 1;
        tickAt(worker.get(), 100);
        tickAt(worker.get(), 140);
        QCOMPARE(failed.count(), 3);
        QCOMPARE(failed.at(2).first().toString(), fakes.sink->writeError);
        QCOMPARE(worker->writtenFrames(), 1u);
    }

    void stopReportsOnce_data()
    {
        QTest::addColumn<QString>("finishError");
        QTest::newRow("saved") << QString();
        QTest::newRow("file cannot be finished")
            << "av_write_trailer failed: AVERROR 0xffffffe4: No space left on device";
    }
    void stopReportsOnce()
    {
        QFETCH(QString, finishError);
        fakes.sink->finishError = finishError;
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        QSignalSpy stopped(worker.get(), &RecordingWorker::stopped);
        tickAt(worker.get(), 33);
        tickAt(worker.get(), 233);
        worker->stop();
        worker.reset();
        QCOMPARE(stopped.count(), 1);
        const bool success = finishError.isEmpty();
        QCOMPARE(stopped.first().at(0).toBool(), success);
        QCOMPARE(stopped.first().at(1).toString(), success ? videoPath() : QString());
        QCOMPARE(stopped.first().at(2).toString(), finishError);
        QCOMPARE(log->count(QStringLiteral("RecordingWorker stats:")), 1);
        QVERIFY(log->matching(QStringLiteral("RecordingWorker stats:"))
                    .first()
                    .startsWith(QStringLiteral("RecordingWorker stats: captured 2 written 2 dropped 5 avgCaptureMs")));
        QCOMPARE(fakes.screen->isRunning(), false);
    }
};

QTEST_MAIN(TestRecordingWorker)
#include "tst_recordingworker.moc"
