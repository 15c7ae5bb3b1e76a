// The X11 pointer backend's raw events on a real X server, driven by xdotool through XTEST: moves wake the poll
// only while it asks for them, presses always wake it, and a click shorter than one poll is still reported.
#include "clickcounter.h"
#include "platform/x11/x11pointer.h"
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>

class TestX11Pointer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void movesWakeWhileAskedFor();
    void quickClickIsReportedOnce();
    void moveReadWithAnAnswerStillWakes();
    void warpOverTheDesktopWakesWhileAskedFor();
};

void TestX11Pointer::initTestCase()
{
    TestSupport::setIdentity();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestX11Pointer::movesWakeWhileAskedFor()
{
    auto backend = X11PointerBackend::create();
    QVERIFY(backend);
    QVERIFY(backend->reportsActivity());
    int wakes = 0;
    backend->setActivityHandler([&wakes] { ++wakes; });

    QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("500"), QStringLiteral("400") }));
    backend->setMotionReports(true);
    // A hand on the mouse (XTEST motion, as a device would send it).
    QVERIFY(xdotool(
        { QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("7"), QStringLiteral("3") }));
    QTRY_VERIFY_WITH_TIMEOUT(wakes > 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(backend->position(), QPointF(507, 403), 10000);
    backend->setMotionReports(false);
}

void TestX11Pointer::quickClickIsReportedOnce()
{
    auto backend = X11PointerBackend::create();
    QVERIFY(backend);
    int wakes = 0;
    backend->setActivityHandler([&wakes] { ++wakes; });
    QCOMPARE(backend->takeClicks(), 0);

    // Press and release of the left button, far quicker than a poll; presses wake even without move reports.
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("450") }));
    QVERIFY(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    QTRY_VERIFY_WITH_TIMEOUT(wakes > 0, 10000);
    // A round trip on the backend's connection: both raw events are in by its end.
    backend->setMotionReports(true);
    backend->setMotionReports(false);
    QCOMPARE(backend->takeClicks(), int(PointerBackend::LeftButton));
    QCOMPARE(backend->takeClicks(), 0);
    QCOMPARE(backend->buttons(), 0);
}

// The position question runs on the event connection: waiting for its answer reads the move's raw event off the
// socket, so the socket notifier never hears of it. The move must still wake the poll.
void TestX11Pointer::moveReadWithAnAnswerStillWakes()
{
    auto backend = X11PointerBackend::create();
    QVERIFY(backend);
    int wakes = 0;
    backend->setActivityHandler([&wakes] { ++wakes; });
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("300") }));
    backend->setMotionReports(true);
    wakes = 0;
    QVERIFY(xdotool(
        { QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("5"), QStringLiteral("2") }));
    // Asked without running the event loop until the server shows the move.
    QPointF position;
    int buttons = -1;
    QDeadlineTimer deadline(10000);
    do {
        backend->read(&position, &buttons);
    } while (position != QPointF(305, 302) && !deadline.hasExpired());
    QCOMPARE(position, QPointF(305, 302));
    QCOMPARE(buttons, 0);
    QTRY_VERIFY_WITH_TIMEOUT(wakes > 0, 10000);
    backend->setMotionReports(false);
}

// A program that warps the pointer sends no raw event; over the bare desktop the warp still wakes the sleeping
// poll, and only while it asks for moves.
void TestX11Pointer::warpOverTheDesktopWakesWhileAskedFor()
{
    auto backend = X11PointerBackend::create();
    QVERIFY(backend);
    int wakes = 0;
    backend->setActivityHandler([&wakes] { ++wakes; });
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("700"), QStringLiteral("500") }));
    // A round trip: whatever the first warp sent is in.
    backend->setMotionReports(true);
    backend->setMotionReports(false);
    QCoreApplication::processEvents();
    wakes = 0;
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("720"), QStringLiteral("520") }));
    backend->setMotionReports(true);
    backend->setMotionReports(false);
    QCoreApplication::processEvents();
    QCOMPARE(wakes, 0);

    backend->setMotionReports(true);
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("760"), QStringLiteral("540") }));
    QTRY_VERIFY_WITH_TIMEOUT(wakes > 0, 10000);
    backend->setMotionReports(false);
}

QTEST_MAIN(TestX11Pointer)
#include "tst_x11pointer.moc"
