// The frame counter the benchmarks read: windows shown after it starts are counted from their first frame, and the
// first frame of all is logged once, as it is swapped.
#include "framestats.h"
#include "logcapture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

class TestFrameStats : public QObject
{
    Q_OBJECT

private slots:
    void firstFrameLoggedOnceAndCounted()
    {
        LogCapture log;
        FrameStats stats;
        std::vector<std::unique_ptr<QQuickWindow>> windows;
        for (const char *name : { "first", "second" }) {
            auto window = std::make_unique<QQuickWindow>();
            window->setObjectName(QLatin1String(name));
            window->setColor(Qt::darkCyan);
            window->resize(120, 80);
            window->show();
            windows.push_back(std::move(window));
        }
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("FrameStats: first frame swapped")), 1, 10000);
        for (const auto &window : windows)
            window->update();
        // Both windows counted from their first frame: each has swapped at least twice by now.
        QTRY_VERIFY_WITH_TIMEOUT(stats.summary().contains(QRegularExpression(QStringLiteral("first [2-9]")))
                                     && stats.summary().contains(QRegularExpression(QStringLiteral("second [2-9]"))),
                                 10000);
        QCOMPARE(log.count(QStringLiteral("FrameStats: first frame swapped")), 1);
    }

    // The totals line follows every spell of frames, however long the window was still before it.
    void totalsLoggedAfterEachSpellOfFrames()
    {
        LogCapture log;
        FrameStats stats;
        QQuickWindow window;
        window.setObjectName(QStringLiteral("spells"));
        window.resize(120, 80);
        window.show();
        const QString totals = QStringLiteral("FrameStats: frames swapped: ");
        QTRY_VERIFY_WITH_TIMEOUT(log.count(totals) > 0, 10000);
        for (int spell = 0; spell < 3; ++spell) {
            // Once the window is still, the last line holds every frame swapped so far.
            QTRY_VERIFY_WITH_TIMEOUT(log.matching(totals).constLast().endsWith(stats.summary()), 10000);
            const QString before = stats.summary();
            log.clear();
            window.update();
            QTRY_VERIFY_WITH_TIMEOUT(stats.summary() != before, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(log.count(totals) > 0, 10000);
        }
    }
};

QTEST_MAIN(TestFrameStats)
#include "tst_framestats.moc"
