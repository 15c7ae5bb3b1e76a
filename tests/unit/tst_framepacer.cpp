// The frame pacer: a window that renders continuously swaps at most once per refresh of its screen, and a frame
// after a pause is not held back.
#include "appservices.h"
#include "framepacer.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

class TestFramePacer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The render loop the program runs.
        AppServices::chooseRenderLoop();
    }

    void waitAfterSwap_data()
    {
        QTest::addColumn<qint64>("sinceLastSwapNs");
        QTest::addColumn<qreal>("refreshHz");
        QTest::addColumn<qint64>("expectedNs");
        const qint64 ms = 1000000;
        QTest::newRow("right after the last swap, 60 Hz") << qint64(0) << 60.0 << qint64(16666666);
        QTest::newRow("10 ms after, 60 Hz") << 10 * ms << 60.0 << qint64(6666666);
        QTest::newRow("a whole interval after") << qint64(16666666) << 60.0 << qint64(0);
        QTest::newRow("after a pause") << 500 * ms << 60.0 << qint64(0);
        QTest::newRow("5 ms after, 144 Hz") << 5 * ms << 144.0 << qint64(6944444 - 5 * ms);
        QTest::newRow("unknown rate counts as 60 Hz") << 10 * ms << 0.0 << qint64(6666666);
        QTest::newRow("implausible rate counts as 60 Hz") << 10 * ms << 5000.0 << qint64(6666666);
        QTest::newRow("a clock that went back") << qint64(-1) << 60.0 << qint64(0);
    }

    void waitAfterSwap()
    {
        QFETCH(qint64, sinceLastSwapNs);
        QFETCH(qreal, refreshHz);
        QFETCH(qint64, expectedNs);
        QCOMPARE(FramePacer::waitAfterSwapNs(sinceLastSwapNs, refreshHz), expectedNs);
    }

    void pacedRate_data()
    {
        QTest::addColumn<qreal>("refreshHz");
        QTest::addColumn<qreal>("capHz");
        QTest::addColumn<qreal>("expectedHz");
        QTest::newRow("no cap") << 60.0 << 0.0 << 60.0;
        QTest::newRow("a recording's 30 fps") << 60.0 << 30.0 << 30.0;
        QTest::newRow("a cap above the refresh") << 60.0 << 144.0 << 60.0;
        QTest::newRow("unknown refresh, capped") << 0.0 << 30.0 << 30.0;
        QTest::newRow("unknown refresh, no cap") << 0.0 << 0.0 << 60.0;
    }

    void pacedRate()
    {
        QFETCH(qreal, refreshHz);
        QFETCH(qreal, capHz);
        QFETCH(qreal, expectedHz);
        QCOMPARE(FramePacer::pacedRate(refreshHz, capHz), expectedHz);
    }

    // A small window asking for a frame after every swap renders far faster than the screen refreshes unless it is
    // paced. A slower machine only makes the gaps longer.
    void continuousFramesComeOncePerRefresh_data()
    {
        QTest::addColumn<qreal>("capHz");
        QTest::newRow("the screen's refresh") << 0.0;
        QTest::newRow("capped while recording") << 30.0;
    }

    void continuousFramesComeOncePerRefresh()
    {
        QFETCH(qreal, capHz);
        FramePacer::setFrameRateCap(capHz);
        const auto uncap = qScopeGuard([] { FramePacer::setFrameRateCap(0); });
        QQuickWindow window;
        window.setColor(Qt::darkCyan);
        window.resize(120, 80);
        FramePacer pacer;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<qint64> swaps;
        QElapsedTimer clock;
        clock.start();
        connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            swaps << clock.nsecsElapsed();
            if (swaps.size() < 25)
                window.update();
        }, Qt::QueuedConnection);
        window.update();
        QTRY_VERIFY_WITH_TIMEOUT(swaps.size() >= 25, 20000);
        const qreal hz = window.screen()->refreshRate();
        const qint64 interval = FramePacer::waitAfterSwapNs(0, FramePacer::pacedRate(hz, capHz));
        // The first gap may follow the frame of the exposure, before the window was paced.
        for (int i = 2; i < swaps.size(); ++i) {
            const qint64 gap = swaps.at(i) - swaps.at(i - 1);
            QVERIFY2(gap >= interval * 95 / 100,
                     qPrintable(QStringLiteral("frames %1 and %2 came %3 ms apart at %4 Hz")
                                    .arg(i - 1)
                                    .arg(i)
                                    .arg(gap / 1e6)
                                    .arg(hz)));
        }
    }
};

QTEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
