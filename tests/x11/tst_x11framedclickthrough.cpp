// Click-through of overlay windows under the virtual desktop's framing window manager: a window that is already
// click-through when it is first mapped, or mapped again after being hidden, must still let clicks through.
#include "clickcounter.h"
#include "overlaymanager.h"
#include "platform/windowstylebackend.h"
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QTest>

namespace {

bool clickAt(const QPoint &point)
{
    return xdotool({ QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                     QStringLiteral("click"), QStringLiteral("1") });
}

// The window manager adjusts the frame when it gets to the shape change, a moment after the window came on screen;
// a frame that kept swallowing clicks never lets one through.
bool clickReachesWithin(ClickCounter &below, const QPoint &point, int expectedPresses)
{
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (!clickAt(point))
            return false;
        if (QTest::qWaitFor([&] { return below.presses >= expectedPresses; }, 300))
            return below.presses == expectedPresses;
    }
    return false;
}

}

class TestX11FramedClickThrough : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void clickThroughBeforeTheFirstMapAndAfterRemapping()
    {
        ClickCounter below(Qt::darkBlue);
        below.setGeometry(200, 200, 800, 600);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));

        ClickCounter overlay(Qt::darkRed);
        overlay.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
        overlay.setGeometry(400, 350, 300, 200);
        OverlayManager manager;
        manager.registerWindow(QStringLiteral("D1"), &overlay); // click-through before the window exists
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));

        const QPoint centre(550, 450);
        int expected = 0;
        QVERIFY(clickReachesWithin(below, centre, ++expected));
        QCOMPARE(overlay.presses, 0);

        // hidden and shown again, as a secondary window is when the overlay is paused and resumed
        for (int round = 0; round < 2; ++round) {
            overlay.hide();
            QTRY_VERIFY(!overlay.isExposed());
            overlay.show();
            QVERIFY(QTest::qWaitForWindowExposed(&overlay));
            QVERIFY(clickReachesWithin(below, centre, ++expected));
            QCOMPARE(overlay.presses, 0);
        }
    }
};

QTEST_MAIN(TestX11FramedClickThrough)
#include "tst_x11framedclickthrough.moc"
