// The X11 pieces of a recording on a real X server: the monitors, grabbed pixels through MIT-SHM and through
// plain GetImage, the frame source over the real grabber, and the pointer query.
#include "platform/windows/wgcstate.h"
#include "platform/x11/x11pointersource.h"
#include "platform/x11/x11screenframeproducer.h"

#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QtTest>

#include <atomic>
#include <thread>

#include <xcb/xcb.h>

namespace {

class SolidWindow : public QRasterWindow
{
public:
    explicit SolidWindow(const QColor &color)
        : m_color(color)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), m_color); }

private:
    QColor m_color;
};

QRgb pixelAt(const ScreenFramePtr &frame, int x, int y)
{
    const uchar *p = frame->bits + y * frame->bytesPerLine + x * 4;
    return qRgb(p[2], p[1], p[0]);
}

void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(process.waitForFinished(5000));
}

}

class TestX11Recording : public QObject
{
    Q_OBJECT

private slots:
    void monitorsOfTheDesktop()
    {
        X11ScreenFrameProducer producer;
        QString error;
        QVERIFY2(producer.isSupported(&error), qPrintable(error));
        QList<QRect> rects;
        for (const ScreenMonitor &monitor : producer.monitors()) {
            QVERIFY(monitor.id != 0);
            rects.append(monitor.rect);
        }
        // The virtual desktop has two 1920x1080 monitors side by side.
        QVERIFY2(rects.contains(QRect(0, 0, 1920, 1080)) && rects.contains(QRect(1920, 0, 1920, 1080)),
                 qPrintable(QDebug::toString(rects)));
    }

    void grabsWhatIsOnScreen_data()
    {
        QTest::addColumn<bool>("sharedMemory");
        QTest::newRow("MIT-SHM") << true;
        QTest::newRow("GetImage") << false;
    }
    void grabsWhatIsOnScreen()
    {
        QFETCH(bool, sharedMemory);
        SolidWindow window(QColor(200, 30, 40));
        window.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window.setGeometry(1920 + 100, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        X11ScreenFrameProducer producer(sharedMemory);
        QVERIFY(producer.isSupported(nullptr));
        std::mutex mutex;
        ScreenFramePtr last;
        std::atomic<int> frames { 0 };
        QString error;
        QVERIFY2(producer.start(
                     { 7, QRect(1920, 0, 1920, 1080) },
                     [&](const ScreenFramePtr &frame) {
                         std::lock_guard<std::mutex> lock(mutex);
                         last = frame; // holding it keeps one buffer busy; the other keeps cycling
                         ++frames;
                     },
                     &error),
                 qPrintable(error));
        QCOMPARE(producer.usesSharedMemory(), sharedMemory);
        // It grabs only when asked.
        QTRY_VERIFY_WITH_TIMEOUT((producer.requestFrame(), frames >= 10), 5000);
        // Wait for the window's pixels (the compositor may take a moment).
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                producer.requestFrame();
                std::lock_guard<std::mutex> lock(mutex);
                return pixelAt(last, 250, 200) == qRgb(200, 30, 40);
            }(),
            5000);
        producer.stop();
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(last->size, QSize(1920, 1080));
        QVERIFY(pixelAt(last, 50, 50) != qRgb(200, 30, 40));
    }

    // Each buffer is a whole screen: one taken out at once leaves the second untouched; one still held makes the
    // grabs alternate.
    void grabsIntoTheFirstFreeBuffer_data()
    {
        QTest::addColumn<bool>("holdLast");
        QTest::addColumn<int>("buffersUsed");
        QTest::newRow("frames let go at once") << false << 1;
        QTest::newRow("last frame held") << true << 2;
    }
    void grabsIntoTheFirstFreeBuffer()
    {
        QFETCH(bool, holdLast);
        QFETCH(int, buffersUsed);
        X11ScreenFrameProducer producer(true);
        std::mutex mutex;
        ScreenFramePtr last;
        QSet<const uchar *> buffers;
        int frames = 0;
        QString error;
        QVERIFY2(producer.start(
                     { 7, QRect(0, 0, 1920, 1080) },
                     [&](const ScreenFramePtr &frame) {
                         std::lock_guard<std::mutex> lock(mutex);
                         buffers.insert(frame->bits);
                         if (holdLast)
                             last = frame;
                         ++frames;
                     },
                     &error),
                 qPrintable(error));
        for (int i = 1; i <= 6; ++i) {
            producer.requestFrame();
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    std::lock_guard<std::mutex> lock(mutex);
                    return frames >= i;
                }(),
                5000);
        }
        producer.stop();
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(int(buffers.size()), buffersUsed);
    }

    void frameSourceOverTheRealGrabber()
    {
        setFrameProducerFactory(nullptr); // the platform's own
        QSize frameSize;
        QString error;
        QVERIFY2(prepareD3DCapture(QRect(1920, 0, 1920, 1080), &frameSize, &error), qPrintable(error));
        QCOMPARE(frameSize, QSize(1920, 1080));
        int delivered = 0;
        QSet<const uchar *> buffers;
        // Frames taken at the recording's rate: one grab per frame taken, none grabbed to be thrown away. Each goes
        // to the consumer as grabbed, and as the consumer lets go of it the grabber reuses that one buffer: a
        // recording keeps a single screen image.
        for (int i = 0; i < 10; ++i) {
            QThread::msleep(33); // the frame clock of a recording, not a wait for anything
            QVERIFY2(captureD3DFrame(
                         QRect(1920, 0, 1920, 1080),
                         [&](const ScreenFramePtr &texture, const QSize &size) {
                             delivered += texture && texture->bits && size == QSize(1920, 1080);
                             if (texture)
                                 buffers.insert(texture->bits);
                             return true;
                         },
                         &error),
                     qPrintable(error));
        }
        QCOMPARE(delivered, 10);
        QCOMPARE(int(buffers.size()), 1);
        const WgcState::Counters counters = threadWgcState().counters();
        QCOMPARE(counters.poolAllocations, 0u);
        QVERIFY2(counters.received == 10 || counters.received == 11, // the next frame may be waiting already
                 qPrintable(QString::number(counters.received)));
        QCOMPARE(counters.droppedBeforeWorker, 0u);
        stopCapture();
    }

    void pointerPositionAndButtons()
    {
        X11PointerSource pointer;
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("321"), QStringLiteral("456") });
        QPoint position;
        int buttons = -1;
        QTRY_VERIFY(pointer.query(&position, &buttons) && position == QPoint(321, 456));
        QCOMPARE(buttons, 0);
        xdotool({ QStringLiteral("mousedown"), QStringLiteral("3") });
        QTRY_VERIFY(pointer.query(&position, &buttons) && buttons == PointerSource::Right);
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("3") });
        xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
        QTRY_VERIFY(pointer.query(&position, &buttons) && buttons == PointerSource::Left);
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        QTRY_VERIFY(pointer.query(&position, &buttons) && buttons == 0);
    }

    // A busy X server (here one held by another client's server grab) keeps the cursor track's query no longer than
    // its short wait: the last position known comes back at once, and the server's answer serves a later query.
    void pointerQueryDoesNotWaitForABusyServer()
    {
        X11PointerSource pointer;
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("200") });
        QPoint position;
        int buttons = -1;
        QTRY_VERIFY(pointer.query(&position, &buttons) && position == QPoint(100, 200));

        xcb_connection_t *holder = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(holder));
        xcb_grab_server(holder);
        free(xcb_get_input_focus_reply(holder, xcb_get_input_focus(holder), nullptr)); // the grab is in force
        std::atomic<bool> released { false };
        std::thread release([&] {
            // Without the bounded wait the query would hang until this.
            QThread::msleep(5000);
            released = true;
            xcb_ungrab_server(holder);
            xcb_flush(holder);
        });
        const bool known = pointer.query(&position, &buttons);
        const bool answeredWhileHeld = !released;
        release.join();
        xcb_disconnect(holder);
        QVERIFY(answeredWhileHeld);
        QVERIFY(known);
        QCOMPARE(position, QPoint(100, 200));

        xdotool({ QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("400") });
        QTRY_VERIFY(pointer.query(&position, &buttons) && position == QPoint(300, 400));
    }
};

QTEST_MAIN(TestX11Recording)
#include "tst_x11recording.moc"
