// The recording's frame source: capture rectangles, monitor choice, the pending frame, drops, the 500 ms wait,
// the encoder buffer pool, restarts and tear-down, over a scripted screen.
#include "fakerecordingbackends.h"
#include "logcapture.h"
#include "platform/windows/wgcstate.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstring>
#include <deque>
#include <thread>

class TestFrameSource : public QObject
{
    Q_OBJECT

private:
    FakeRecordingBackends fakes;
    std::unique_ptr<LogCapture> log;

    void useMonitors(const QList<ScreenMonitor> &monitors)
    {
        std::lock_guard<std::mutex> lock(fakes.screen->mutex);
        fakes.screen->monitors = monitors;
    }
    // One tick: returns the shade of the frame the consumer got, -1 when it was not called. waitMs bounds the wait
    // for a new frame as a recording's tick does (-1: the whole FrameWaitMs).
    int tick(QString *error = nullptr, QSize *size = nullptr, int waitMs = -1)
    {
        int shade = -1;
        const bool ok = captureD3DFrame(
            QRect(0, 0, 640, 360),
            [&](const ScreenFramePtr &texture, const QSize &s) {
                shade = FakeScreen::shadeOf(texture);
                if (size)
                    *size = s;
                return true;
            },
            error, waitMs);
        return ok ? shade : -1;
    }

private slots:
    void init()
    {
        fakes = FakeRecordingBackends();
        setFrameProducerFactory(fakes.backends().frameProducer);
        log = std::make_unique<LogCapture>();
    }
    void cleanup()
    {
        stopCapture();
        // Every line the capture wrote names what runs here, never the Windows interfaces it stands in for.
        static const QRegularExpression windowsNames(QStringLiteral("Windows|\\bWGC\\b|D3D|texture|bindFlags"));
        for (const QString &line : log->messages())
            QVERIFY2(!line.contains(windowsNames), qPrintable(line));
        log.reset();
    }

    void captureRectangle_data()
    {
        QTest::addColumn<QRect>("logical");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("720p at 150 %") << QRect(0, 0, 1280, 720) << 1.5 << QRect(0, 0, 1920, 1080);
        QTest::newRow("origin scaled too, odd width made even")
            << QRect(1920, 0, 1707, 960) << 1.5 << QRect(2880, 0, 2560, 1440);
        QTest::newRow("tiny screen is at least 2x2") << QRect(0, 0, 1, 0) << 1.0 << QRect(0, 0, 2, 2);
        QTest::newRow("negative half rounds away from zero")
            << QRect(-1, -3, 100, 100) << 1.5 << QRect(-2, -5, 150, 150);
    }
    void captureRectangle()
    {
        QFETCH(QRect, logical);
        QFETCH(double, ratio);
        QFETCH(QRect, expected);
        QCOMPARE(captureRectForGeometry(logical, ratio), expected);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null rectangle") << "" << QRect() << "No active display found.";
        QTest::newRow("capture unsupported")
            << "unsupported" << QRect(0, 0, 640, 360) << "Screen capture is not available on the \"fake\" platform.";
        QTest::newRow("no monitor") << "no-monitors" << QRect(0, 0, 640, 360)
                                    << "Could not find a monitor for the capture area.";
        QTest::newRow("producer cannot start")
            << "start-error" << QRect(0, 0, 640, 360) << "Failed to connect to the X server for screen capture";
    }
    void refusals()
    {
        QFETCH(QString, setup);
        QFETCH(QRect, rect);
        QFETCH(QString, expected);
        {
            std::lock_guard<std::mutex> lock(fakes.screen->mutex);
            fakes.screen->supported = setup != QLatin1String("unsupported");
            if (setup == QLatin1String("no-monitors"))
                fakes.screen->monitors.clear();
            if (setup == QLatin1String("start-error"))
                fakes.screen->startError = QStringLiteral("Failed to connect to the X server for screen capture");
        }
        QSize frameSize(5, 5);
        QString error;
        QVERIFY(!prepareD3DCapture(rect, &frameSize, &error));
        QCOMPARE(error, expected);
        QCOMPARE(frameSize, QSize(-1, -1));
        error.clear();
        QVERIFY(!captureD3DFrame(
            rect, [](const ScreenFramePtr &, const QSize &) { return true; }, &error));
        QCOMPARE(error, expected);
    }

    void missingConsumer()
    {
        QString error;
        QVERIFY(!captureD3DFrame(QRect(0, 0, 640, 360), D3DFrameConsumer(), &error));
        QCOMPARE(error, QStringLiteral("No X11 frame consumer provided."));
        QCOMPARE(fakes.screen->starts, 0);
    }

    void monitorChoice_data()
    {
        QTest::addColumn<QRect>("captureRect");
        QTest::addColumn<QRect>("expectedMonitor");
        QTest::addColumn<QSize>("expectedFrameSize");
        QTest::newRow("inside the right monitor")
            << QRect(1920, 0, 1920, 1080) << QRect(1920, 0, 1920, 1080) << QSize(1920, 1080);
        QTest::newRow("mostly on the left")
            << QRect(1000, 10, 1000, 500) << QRect(0, 0, 1920, 1080) << QSize(1920, 1080);
        QTest::newRow("outside every monitor: the nearest")
            << QRect(5000, 100, 100, 100) << QRect(1920, 0, 1920, 1080) << QSize(1920, 1080);
        QTest::newRow("odd monitor size") << QRect(0, 2000, 10, 10) << QRect(0, 2000, 1919, 1079) << QSize(1918, 1078);
    }
    void monitorChoice()
    {
        QFETCH(QRect, captureRect);
        QFETCH(QRect, expectedMonitor);
        QFETCH(QSize, expectedFrameSize);
        useMonitors(
            { { 1, QRect(0, 0, 1920, 1080) }, { 2, QRect(1920, 0, 1920, 1080) }, { 3, QRect(0, 2000, 1919, 1079) } });
        QSize frameSize;
        QString error;
        QVERIFY2(prepareD3DCapture(captureRect, &frameSize, &error), qPrintable(error));
        QCOMPARE(frameSize, expectedFrameSize);
        QCOMPARE(fakes.screen->running.rect, expectedMonitor);
        // The same rectangle again keeps the running capture.
        QVERIFY(prepareD3DCapture(captureRect, &frameSize, &error));
        QCOMPARE(fakes.screen->starts, 1);
    }

    void pendingFrameAndDrops()
    {
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        fakes.screen->deliver(10);
        fakes.screen->deliver(20); // arrives while 10 waits: dropped
        WgcState::Counters counters = threadWgcState().counters();
        QCOMPARE(counters.received, 1u);
        QCOMPARE(counters.droppedBeforeWorker, 1u);
        QCOMPARE(tick(), 10);
        fakes.screen->deliver(30);
        QCOMPARE(tick(), 30);
        counters = threadWgcState().counters();
        QCOMPARE(counters.received, 2u);
        QCOMPARE(counters.copiedForEncoder, 2u);
    }

    void copiesTheTopLeftOfAnOddFrame()
    {
        useMonitors({ { 1, QRect(0, 0, 5, 3) } });
        QSize frameSize;
        QVERIFY(prepareD3DCapture(QRect(0, 0, 4, 2), &frameSize, nullptr));
        QCOMPARE(frameSize, QSize(4, 2));
        ScreenFramePtr frame = ScreenFrameBuffer::allocate(QSize(5, 3));
        for (size_t i = 0; i < frame->storage.size(); ++i)
            frame->storage[i] = uchar(i);
        fakes.screen->deliverFrame(frame);
        QByteArray copied;
        QVERIFY(captureD3DFrame(
            QRect(0, 0, 4, 2),
            [&](const ScreenFramePtr &texture, const QSize &size) {
                for (int row = 0; row < size.height(); ++row)
                    copied.append(reinterpret_cast<const char *>(texture->bits + row * texture->bytesPerLine),
                                  size.width() * 4);
                return true;
            },
            nullptr));
        QByteArray expected;
        for (int row = 0; row < 2; ++row)
            for (int byte = 0; byte < 16; ++byte)
                expected.append(char(row * 20 + byte));
        QCOMPARE(copied, expected);
    }

    // No frame within 500 ms: an error before the first frame; afterwards the last frame is repeated, so a still
    // screen keeps recording.
    void waitTimesOutThenRepeatsTheLastFrame()
    {
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        QString error;
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(tick(&error), -1);
        QVERIFY(waited.elapsed() >= 450);
        QCOMPARE(error, QStringLiteral("X11 capture did not produce a frame."));

        fakes.screen->deliver(7);
        QCOMPARE(tick(), 7);
        error.clear();
        QCOMPARE(tick(&error), 7);
        QVERIFY(error.isEmpty());
        QCOMPARE(log->count(QStringLiteral("X11 capture: no new frame within 500 ms; repeating the last frame")), 1);
        fakes.screen->deliver(8);
        QCOMPARE(tick(), 8);
    }

    // A grab that is late for its frame time (a busy X server): the tick waits only as long as it is given, repeats
    // the last frame and leaves the request standing, so the late frame serves the next tick and no second grab is
    // asked for meanwhile. A request that stayed unanswered for the whole 500 ms is taken as lost and asked again.
    void lateGrabRepeatsTheLastFrameAndServesTheNextTick()
    {
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        fakes.screen->deliver(7);
        QCOMPARE(tick(), 7);
        const int requests = fakes.screen->requests;
        QElapsedTimer waited;
        waited.start();
        QString error;
        QCOMPARE(tick(&error, nullptr, 20), 7);
        QVERIFY(waited.elapsed() < 450);
        QVERIFY(error.isEmpty());
        QCOMPARE(fakes.screen->requests, requests);
        QCOMPARE(threadWgcState().counters().lateRepeats, 1u);
        QCOMPARE(log->count(QStringLiteral("X11 capture: no new frame within")), 0);

        fakes.screen->deliver(8);
        QCOMPARE(tick(nullptr, nullptr, 20), 8);
        QCOMPARE(fakes.screen->requests, requests + 1);
        const WgcState::Counters counters = threadWgcState().counters();
        QCOMPARE(counters.grabs, 2u);
        QVERIFY(counters.grabMsMax >= 15);

        QCOMPARE(tick(), 8); // nothing for 500 ms: the grab is lost
        QCOMPARE(log->count(QStringLiteral("X11 capture: no new frame within 500 ms; repeating the last frame")), 1);
        QCOMPARE(tick(nullptr, nullptr, 20), 8);
        QCOMPARE(fakes.screen->requests, requests + 2);
    }

    // A producer that never rewrites a held buffer: its frame of the record size goes to the encoder as it is, the
    // source keeps no reference to it, and the next frame is asked for only once the encoder let go of it, so the
    // producer can grab into the same buffer. A still screen then repeats through a stand-in without pixels. A frame
    // larger than the recording (an odd monitor) is still copied.
    void handsOverFramesOfProducersThatKeepThemIntact_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("frame of the record size") << QRect(0, 0, 640, 360) << true;
        QTest::newRow("odd frame, larger than the recording") << QRect(0, 0, 641, 361) << false;
    }
    void handsOverFramesOfProducersThatKeepThemIntact()
    {
        QFETCH(QRect, monitor);
        QFETCH(bool, handedOver);
        useMonitors({ { 1, monitor } });
        fakes.screen->keepsHeldFramesIntact = true;
        QVERIFY(prepareD3DCapture(monitor, nullptr, nullptr));
        const int requestsAtStart = fakes.screen->requests;
        ScreenFramePtr grabbed = ScreenFrameBuffer::allocate(monitor.size());
        std::memset(grabbed->bits, 42, grabbed->storage.size());
        fakes.screen->deliverFrame(grabbed);

        int requestsDuringConsumer = -1;
        const ScreenFrameBuffer *given = nullptr;
        QVERIFY(captureD3DFrame(
            monitor,
            [&](const ScreenFramePtr &texture, const QSize &size) {
                given = texture.get();
                requestsDuringConsumer = fakes.screen->requests;
                return FakeScreen::shadeOf(texture) == 42 && size == QSize(640, 360);
            },
            nullptr));
        QCOMPARE(given == grabbed.get(), handedOver);
        QCOMPARE(requestsDuringConsumer == requestsAtStart, handedOver);
        QCOMPARE(fakes.screen->requests, requestsAtStart + 1);
        if (handedOver)
            QCOMPARE(grabbed.use_count(), 1L);
        const WgcState::Counters counters = threadWgcState().counters();
        QCOMPARE(counters.copiedForEncoder, 1u);
        QCOMPARE(counters.poolAllocations, handedOver ? 0u : 1u);

        // No new frame: the repeat is a stand-in when the frame went over as it was, else the kept copy.
        ScreenFramePtr repeated;
        QVERIFY(captureD3DFrame(
            monitor,
            [&](const ScreenFramePtr &texture, const QSize &) {
                repeated = texture;
                return true;
            },
            nullptr));
        QVERIFY(repeated);
        QCOMPARE(repeated->repeatsPrevious, handedOver);
        QCOMPARE(repeated->size, QSize(640, 360));
        QCOMPARE(int(FakeScreen::shadeOf(repeated)), handedOver ? 0 : 42);
    }

    void frameSmallerThanTheRecording()
    {
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        {
            std::lock_guard<std::mutex> lock(fakes.screen->mutex);
            fakes.screen->frameSizeOverride = QSize(320, 180);
        }
        fakes.screen->deliver(5);
        QString error;
        QCOMPARE(tick(&error), -1);
        QCOMPARE(error,
                 QStringLiteral("X11 frame size 320x180 is smaller than recorder size 640x360."));
        QCOMPARE(threadWgcState().counters().copiedForEncoder, 0u);
    }

    void consumerFailureLeavesTheErrorAlone()
    {
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        fakes.screen->deliver(3);
        QString error = QStringLiteral("untouched");
        QVERIFY(!captureD3DFrame(
            QRect(0, 0, 640, 360), [](const ScreenFramePtr &, const QSize &) { return false; }, &error));
        QCOMPARE(error, QStringLiteral("untouched"));
    }

    // An encoder holding every pool buffer: four more ticks make temporary buffers, warned about for 1 to 3.
    void poolBusyFallsBackToTemporaryBuffers()
    {
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        std::vector<ScreenFramePtr> held;
        const auto holdingTick = [&] {
            fakes.screen->deliver();
            return captureD3DFrame(
                QRect(0, 0, 640, 360),
                [&](const ScreenFramePtr &texture, const QSize &) {
                    held.push_back(texture);
                    return true;
                },
                nullptr);
        };
        for (int i = 0; i < 12; ++i)
            QVERIFY(holdingTick());
        WgcState::Counters counters = threadWgcState().counters();
        QCOMPARE(counters.poolAllocations, 8u);
        QCOMPARE(counters.temporaryAllocations, 4u);
        QCOMPARE(log->count(QStringLiteral("X11 capture: allocated encoder frame buffer")), 8);
        QCOMPARE(
            log->count(QStringLiteral("X11 capture: encoder frame pool is busy; allocated a temporary frame buffer")),
            3);
        // Once the encoder lets go, the pool serves again without new buffers.
        held.clear();
        for (int i = 0; i < 10; ++i)
            QVERIFY(holdingTick() && (held.clear(), true));
        counters = threadWgcState().counters();
        QCOMPARE(counters.poolAllocations, 8u);
        QCOMPARE(counters.temporaryAllocations, 4u);
    }

    // An encoder that lets go of each frame, or of all but the last few: the pool reuses the free buffers and fills
    // no further slots, and no frame lands in a buffer someone still holds.
    void poolReusesFreeBuffers_data()
    {
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("expectedAllocations");
        // The source keeps the last frame too (to repeat it), and a tick needs one buffer besides those held.
        QTest::newRow("encoder lets go at once") << 0 << 2;
        QTest::newRow("encoder holds the last two") << 2 << 3;
        QTest::newRow("encoder holds the last five") << 5 << 6;
    }
    void poolReusesFreeBuffers()
    {
        QFETCH(int, kept);
        QFETCH(int, expectedAllocations);
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        std::deque<ScreenFramePtr> held;
        for (int i = 0; i < 30; ++i) {
            fakes.screen->deliver(i + 1);
            int shade = -1;
            QVERIFY(captureD3DFrame(
                QRect(0, 0, 640, 360),
                [&](const ScreenFramePtr &texture, const QSize &) {
                    shade = FakeScreen::shadeOf(texture);
                    held.push_back(texture);
                    return true;
                },
                nullptr));
            QCOMPARE(shade, i + 1);
            while (int(held.size()) > kept)
                held.pop_front();
            // Frames still held were not overwritten by later ones.
            for (size_t j = 0; j < held.size(); ++j)
                QCOMPARE(int(FakeScreen::shadeOf(held[j])), i + 2 - int(held.size()) + int(j));
        }
        const WgcState::Counters counters = threadWgcState().counters();
        QCOMPARE(counters.poolAllocations, quint64(expectedAllocations));
        QCOMPARE(counters.temporaryAllocations, 0u);
        QCOMPARE(counters.copiedForEncoder, 30u);
    }

    // A running capture looks at the monitor layout about once a second, not at every frame (each look is a round
    // trip to a busy X server), and a changed layout restarts it within that second.
    void monitorChangeRestartsTheCapture()
    {
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        const int queriesAtStart = fakes.screen->monitorQueries;
        QElapsedTimer sinceStart;
        sinceStart.start();
        for (int shade = 1; shade <= 20; ++shade) {
            fakes.screen->deliver(quint8(shade));
            QCOMPARE(tick(), shade);
        }
        const int queries = fakes.screen->monitorQueries - queriesAtStart;
        QVERIFY2(queries <= 1 + int(sinceStart.elapsed() / WgcState::MonitorCheckMs), qPrintable(QString::number(queries)));
        useMonitors({ { 1, QRect(0, 0, 800, 600) } });
        std::atomic<bool> restarted { false };
        std::thread producerThread([&] {
            // Frames of the restarted capture come from another thread, as a real producer's do.
            QTRY_VERIFY_WITH_TIMEOUT(fakes.screen->isRunning() && fakes.screen->starts == 2, 5000);
            restarted = true;
            fakes.screen->deliver(200);
        });
        QSize size;
        QElapsedTimer sinceChange;
        sinceChange.start();
        int shade = -1;
        // Until the layout is looked at again, ticks repeat the last frame of the old capture.
        while (shade != 200 && sinceChange.elapsed() < 5000)
            shade = tick(nullptr, &size, 50);
        QCOMPARE(shade, 200);
        QVERIFY(restarted);
        producerThread.join();
        QCOMPARE(size, QSize(800, 600));
        QCOMPARE(fakes.screen->starts, 2);
        QCOMPARE(log->count(QStringLiteral("X11 capture statistics:")), 1);
    }

    // The read-back path leaves the pending frame in place, so the same frame can be read again.
    void readBack()
    {
        QString error;
        QVERIFY(!readCaptureFrame(QRect(0, 0, 640, 360), FrameReadConsumer(), &error));
        QCOMPARE(error, QStringLiteral("No X11 capture frame consumer provided."));
        QVERIFY(grabRect(QRect(), &error).isNull());
        QCOMPARE(error, QStringLiteral("No active display found."));
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        fakes.screen->deliver(0x40);
        const QImage first = grabRect(QRect(0, 0, 640, 360), &error);
        QCOMPARE(first.size(), QSize(640, 360));
        QCOMPARE(first.pixel(10, 10), qRgb(0x40, 0x40, 0x40));
        int rowBytes = 0;
        QVERIFY(readCaptureFrame(
            QRect(0, 0, 640, 360),
            [&](const uchar *bits, int bytesPerLine, const QSize &size) {
                rowBytes = bytesPerLine;
                return bits[0] == 0x40 && size == QSize(640, 360);
            },
            &error));
        QCOMPARE(rowBytes, 640 * 4);
        QCOMPARE(tick(), 0x40); // still pending for the encoder path
    }

    void tearDown()
    {
        QVERIFY(prepareD3DCapture(QRect(0, 0, 640, 360), nullptr, nullptr));
        const ScreenFrameProducer::FrameHandler handler = fakes.screen->handler;
        fakes.screen->deliver(1);
        QCOMPARE(tick(), 1);
        stopCapture();
        stopCapture();
        QCOMPARE(log->count(QStringLiteral("X11 capture statistics:")), 1);
        QVERIFY(log->matching(QStringLiteral("X11 capture statistics:"))
                    .constFirst()
                    .contains(QStringLiteral("received 1 droppedBeforeWorker 0 copiedForEncoder 1 poolAllocations 1")));
        // A frame that arrives after the tear-down is ignored.
        handler(ScreenFrameBuffer::allocate(QSize(640, 360)));
        QCOMPARE(threadWgcState().counters().received, 0u);
        // A thread that never captured stops quietly.
        std::thread([] { stopCapture(); }).join();
        QCOMPARE(log->count(QStringLiteral("X11 capture statistics:")), 1);
    }
};

QTEST_GUILESS_MAIN(TestFrameSource)
#include "tst_framesource.moc"
