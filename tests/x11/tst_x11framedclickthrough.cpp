// Click-through of overlay windows under the virtual desktop's framing window manager: a window that is already
// click-through when it is first mapped, or mapped again after being hidden, must still let clicks through; a
// window routed by input region takes the clicks inside it and lets the others through, also after a re-show.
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

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>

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

// The input shape the X server holds for the window, as rectangles in its own pixels.
QList<QRect> inputShapeOf(const QWindow &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    xcb_shape_get_rectangles_reply_t *reply = xcb_shape_get_rectangles_reply(
        connection, xcb_shape_get_rectangles(connection, xcb_window_t(window.winId()), XCB_SHAPE_SK_INPUT), nullptr);
    QList<QRect> rects;
    if (!reply)
        return rects;
    const xcb_rectangle_t *data = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        rects.append(QRect(data[i].x, data[i].y, data[i].width, data[i].height));
    std::free(reply);
    return rects;
}

// Clicks at the point until one reaches `expected` (or the deadline passes); true when it did and `other` got none.
bool clickLandsOn(ClickCounter &expected, ClickCounter &other, const QPoint &point)
{
    const int before = other.presses;
    const int wanted = expected.presses + 1;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (!clickAt(point))
            return false;
        if (QTest::qWaitFor([&] { return expected.presses >= wanted || other.presses > before; }, 300))
            break;
    }
    // A click the other window took first is a fault, even when a later one landed where it should.
    return expected.presses >= wanted && other.presses == before;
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
        QVERIFY(showBelow(below));

        ClickCounter overlay(Qt::darkRed);
        placeOverlay(overlay);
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

    // The heads-up window's way: the window takes the mouse inside its input region only, routed by the X server
    // (no poll, no delay), under the window manager's frame, after a hide and show, and all of it while it is not
    // click-through.
    void inputRegionRoutesClicks()
    {
        ClickCounter below(Qt::darkBlue);
        QVERIFY(showBelow(below));

        ClickCounter overlay(Qt::darkRed);
        placeOverlay(overlay);
        OverlayManager manager;
        QVERIFY(manager.shapesInput());
        manager.registerWindow(QStringLiteral("hud"), &overlay);
        // The left 100 px, in desktop coordinates, given before the window is first shown.
        manager.setWindowInputRegion(QStringLiteral("hud"), QRegion(400, 350, 100, 200));
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        QVERIFY(!overlay.flags().testFlag(Qt::WindowTransparentForInput));
        QCOMPARE(inputShapeOf(overlay), QList<QRect>({ QRect(0, 0, 100, 200) }));

        const QPoint inside(450, 450);
        const QPoint beside(600, 450);
        QVERIFY(clickLandsOn(overlay, below, inside));
        QVERIFY(clickLandsOn(below, overlay, beside));

        // A new region is in force at once: no click goes to the old one.
        manager.setWindowInputRegion(QStringLiteral("hud"), QRegion(550, 400, 100, 100) + QRect(400, 350, 20, 20));
        QCOMPARE(inputShapeOf(overlay).size(), 2);
        QVERIFY(clickLandsOn(below, overlay, inside));
        QVERIFY(clickLandsOn(overlay, below, beside));

        // Not click-through: the whole window, region or not.
        manager.setWindowClickThrough(QStringLiteral("hud"), false);
        QCOMPARE(inputShapeOf(overlay), QList<QRect>({ QRect(0, 0, 300, 200) }));
        QVERIFY(clickLandsOn(overlay, below, inside));
        manager.setWindowClickThrough(QStringLiteral("hud"), true);
        QVERIFY(clickLandsOn(below, overlay, inside));

        // Hidden and shown again: the window manager frames it anew, and the region still routes.
        overlay.hide();
        QTRY_VERIFY(!overlay.isExposed());
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        QVERIFY(clickLandsOn(overlay, below, beside));
        QVERIFY(clickLandsOn(below, overlay, inside));

        // An empty region lets everything through.
        manager.setWindowInputRegion(QStringLiteral("hud"), QRegion());
        QVERIFY(inputShapeOf(overlay).isEmpty());
        QVERIFY(clickLandsOn(below, overlay, beside));
    }
};

QTEST_MAIN(TestX11FramedClickThrough)
#include "tst_x11framedclickthrough.moc"
