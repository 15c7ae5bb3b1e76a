// The recording worker: frame pacing on the recording clock, dropped-frame counting, pause, the cursor track,
// start failures and the stop report, over a scripted screen, a fake encoder and a clock moved by hand.
#include "fakerecordingbackends.h"
#include "logcapture.h"
#include "platform/windows/wgcstate.h"
#include "recordingworker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

class TestRecordingWorker : public QObject
{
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
        QTest::newRow("first tick is frame 0") << QList<qint64> { 0 } << 1 << 0;
        QTest::newRow("200 ms late: five frame times skipped") << QList<qint64> { 0, 200 } << 2 << 5;
        // An early wake-up loses no frame time: the timer is set for the frame time again.
        QTest::newRow("a tick inside the same frame time") << QList<qint64> { 0, 10 } << 1 << 0;
        QTest::newRow("punctual ticks") << QList<qint64> { 0, 34, 67, 100 } << 4 << 0;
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
        // Each frame carries the clock time of its tick (in 100 ns units after the writer); the clock starts
        // with the first frame.
        QCOMPARE(fakes.sink->times.size(), captured);
        QCOMPARE(fakes.sink->times.first(), qint64(0));
    }

    // The frame timer follows the frame clock: frame n is due at n / 30 s. Each tick here comes when the timer
    // is due plus a lateness; a fixed 33 ms timer would land on a taken frame time about once in a hundred ticks.
    void ticksFollowTheFrameClock_data()
    {
        QTest::addColumn<QList<int>>("lateness"); // ms after the due time, per tick; -1: an early wake-up
        QTest::addColumn<int>("captured");
        QTest::addColumn<int>("dropped");
        QList<int> punctual(300, 0);
        QTest::newRow("300 punctual ticks") << punctual << 300 << 0;
        QList<int> jitter;
        for (int i = 0; i < 300; ++i)
            jitter.append(i * 7 % 32);
        QTest::newRow("late within the frame time") << jitter << 300 << 0;
        QTest::newRow("one tick 100 ms late, no burst after it") << QList<int> { 0, 0, 100, 0, 0 } << 5 << 3;
        QTest::newRow("early wake-ups") << QList<int> { 0, -1, 0, -1, -1, 0 } << 3 << 0;
    }
    void ticksFollowTheFrameClock()
    {
        QFETCH(QList<int>, lateness);
        QFETCH(int, captured);
        QFETCH(int, dropped);
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        QCOMPARE(worker->nextTickMs(), 0); // the first frame at once, at 0 ms
        QList<qint64> frameSlots;
        for (int late : lateness) {
            const qint64 due = worker->nextTickMs();
            QVERIFY(due >= 0);
            fakes.clock->nowMs = 1000 + due + late;
            fakes.screen->deliver();
            const quint64 before = worker->capturedFrames();
            worker->captureFrame();
            if (worker->capturedFrames() > before)
                frameSlots.append(fakes.sink->times.last() * 30 / 10000000);
            if (late < 0)
                QCOMPARE(worker->nextTickMs(), due); // still waiting for the same frame time
            else // the first millisecond of the frame time after the one just taken, even after a late tick
                QCOMPARE(worker->nextTickMs(), ((frameSlots.last() + 1) * 1000 + 29) / 30);
        }
        QCOMPARE(int(worker->capturedFrames()), captured);
        QCOMPARE(int(worker->droppedFrames()), dropped);
        // The frames fill consecutive frame frameSlots apart from the dropped ones.
        QCOMPARE(int(frameSlots.last() - frameSlots.first() + 1), captured + dropped);
        worker->pause();
        QCOMPARE(worker->nextTickMs(), -1);
    }

    // The cursor track and the video share one time base: the first frame and the first record are at 0 ms, however
    // long the encoder took to start, and every record carries its frame's time stamp.
    void trackAndVideoShareTheTimeBase_data()
    {
        QTest::addColumn<int>("encoderStartMs");
        QTest::newRow("instant encoder start") << 0;
        QTest::newRow("slow encoder start") << 300;
    }
    void trackAndVideoShareTheTimeBase()
    {
        QFETCH(int, encoderStartMs);
        const auto clock = fakes.clock;
        fakes.sink->onBegin = [clock, encoderStartMs] { clock->nowMs += encoderStartMs; };
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        const qint64 origin = 1000 + encoderStartMs;
        for (qint64 t : { 0, 34, 67, 250 }) {
            fakes.clock->nowMs = origin + t;
            fakes.screen->deliver();
            worker->captureFrame();
        }
        worker->stop();
        const QList<QJsonObject> records = trackRecords();
        QCOMPARE(records.size(), 5);
        QCOMPARE(fakes.sink->times.size(), 4);
        QCOMPARE(fakes.sink->times.first(), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(records.at(i + 1).value(QStringLiteral("tMs")).toInteger() * 10000, fakes.sink->times.at(i));
    }

    // Relative positions are measured from the monitor being recorded. With a scale factor Qt keeps a screen's
    // origin in device pixels while the capture rectangle scales it, so the rectangle's corner is not the
    // monitor's.
    void relativePositionsOnScaledDisplays_data()
    {
        QTest::addColumn<QRect>("logicalGeometry");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("relative");
        QTest::newRow("right monitor, scale 1")
            << QRect(1920, 0, 1920, 1080) << 1.0 << QPoint(2000, 40) << QPoint(80, 40);
        QTest::newRow("right monitor, scale 1.5")
            << QRect(1920, 0, 1280, 720) << 1.5 << QPoint(2000, 40) << QPoint(80, 40);
        QTest::newRow("right monitor, scale 2")
            << QRect(1920, 0, 960, 540) << 2.0 << QPoint(2000, 40) << QPoint(80, 40);
        QTest::newRow("left monitor, scale 2") << QRect(0, 0, 960, 540) << 2.0 << QPoint(300, 200) << QPoint(300, 200);
    }
    void relativePositionsOnScaledDisplays()
    {
        QFETCH(QRect, logicalGeometry);
        QFETCH(double, ratio);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, relative);
        fakes.screen->monitors = { { 1, QRect(0, 0, 1920, 1080) }, { 2, QRect(1920, 0, 1920, 1080) } };
        fakes.pointer->position = pointer;
        auto worker = std::make_unique<RecordingWorker>(fakes.backends());
        QSignalSpy started(worker.get(), &RecordingWorker::started);
        worker->start(videoPath(), trackPath(), QStringLiteral("rec-id"),
                      captureRectForGeometry(logicalGeometry, ratio), 30, 1);
        QCOMPARE(started.count(), 1);
        tickAt(worker.get(), 0);
        worker->stop();
        const QJsonObject sample = trackRecords().value(1);
        QCOMPARE(sample.value(QStringLiteral("x")).toInt(), pointer.x());
        const QPoint measured(sample.value(QStringLiteral("relativeX")).toInt(),
                              sample.value(QStringLiteral("relativeY")).toInt());
        QCOMPARE(measured, relative);
    }

    // The clock keeps running through a pause: the paused frame times count as dropped and the timeline keeps
    // the gap. While paused, the frame timer does not tick at all.
    void pauseKeepsTheTimeline()
    {
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        tickAt(worker.get(), 0);
        tickAt(worker.get(), 34);
        worker->pause();
        const quint64 droppedBefore = worker->droppedFrames();
        fakes.clock->nowMs = 1000 + 100;
        fakes.screen->deliver();
        QTest::qWait(150); // a running frame timer would take the frame waiting here
        QCOMPARE(worker->capturedFrames(), 2u);
        tickAt(worker.get(), 10034);
        QCOMPARE(worker->droppedFrames(), droppedBefore + 299);
        fakes.clock->nowMs = 1000 + 10100;
        fakes.screen->deliver();
        worker->resume();
        QTRY_COMPARE(worker->capturedFrames(), 4u);
        worker->stop();
        const QList<QJsonObject> records = trackRecords();
        QCOMPARE(records.size(), 5);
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

        tickAt(worker.get(), 0);
        {
            std::lock_guard<std::mutex> lock(fakes.pointer->mutex);
            fakes.pointer->available = false;
            fakes.pointer->buttons = 2;
        }
        tickAt(worker.get(), 34);
        // Samples are flushed once per 30 lines, so a crash loses at most 29.
        QCOMPARE(trackRecords().size(), 1);
        for (int i = 2; i < 30; ++i)
            tickAt(worker.get(), i * 34);
        records = trackRecords();
        QCOMPARE(records.size(), 31);
        const QJsonObject sample = records.at(1);
        QCOMPARE(sample.keys(),
                 (QStringList { "buttons", "recordingId", "relativeX", "relativeY", "tMs", "type", "x", "y" }));
        QCOMPARE(sample.value(QStringLiteral("x")).toInt(), 150);
        // From the corner of the monitor recorded (the one at 0, 0), not of the rectangle asked for.
        QCOMPARE(sample.value(QStringLiteral("relativeX")).toInt(), 150);
        QCOMPARE(sample.value(QStringLiteral("relativeY")).toInt(), 70);
        QCOMPARE(sample.value(QStringLiteral("buttons")).toInt(), 5);
        QCOMPARE(sample.value(QStringLiteral("tMs")).toInteger(), 0);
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
        tickAt(worker.get(), 0);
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
        tickAt(worker.get(), 0);
        QCOMPARE(worker->writtenFrames(), 1u);
    }

    // A grab that is late for its frame time (a busy X server) costs that frame time a repeat of the last frame,
    // not the frame times after it: the tick waits for it only until the next frame time is due, and the late frame
    // is taken by the next tick.
    void lateGrabRepeatsTheLastFrame()
    {
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        tickAt(worker.get(), 0);
        fakes.clock->nowMs = 1000 + 34; // frame 1; frame 2 is due at 67 ms
        QElapsedTimer waited;
        waited.start();
        worker->captureFrame();
        QVERIFY(waited.elapsed() < 450);
        QCOMPARE(worker->writtenFrames(), 2u);
        QCOMPARE(worker->droppedFrames(), 0u);
        QCOMPARE(fakes.sink->shades.size(), 2);
        QCOMPARE(fakes.sink->shades.at(1), fakes.sink->shades.at(0));
        tickAt(worker.get(), 67);
        QCOMPARE(worker->writtenFrames(), 3u);
        QVERIFY(fakes.sink->shades.at(2) != fakes.sink->shades.at(0));
        QCOMPARE(fakes.sink->times, (QList<qint64> { 0, 340000, 670000 }));
        worker->stop();
        QCOMPARE(trackRecords().size(), 4); // the header and one record per frame
    }

    // A failing tick reports, and the next one tries again: only a stop ends the recording.
    void failingTicksReportEveryTime()
    {
        auto worker = startedWorker(trackPath());
        QVERIFY(worker);
        QSignalSpy failed(worker.get(), &RecordingWorker::failed);
        fakes.clock->nowMs = 1033;
        worker->captureFrame(); // no frame comes
        fakes.clock->nowMs = 1100;
        worker->captureFrame();
        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.at(0).first().toString(), QStringLiteral("X11 capture did not produce a frame."));
        fakes.sink->failWriteAt = 1;
        tickAt(worker.get(), 140);
        tickAt(worker.get(), 180);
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
        tickAt(worker.get(), 0);
        tickAt(worker.get(), 200);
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
        // Frame times lost on the way are told with their count.
        QCOMPARE(log->count(QStringLiteral("RecordingWorker: dropped 5 of 7 frame times")), 1);
    }
};

QTEST_MAIN(TestRecordingWorker)
#include "tst_recordingworker.moc"
