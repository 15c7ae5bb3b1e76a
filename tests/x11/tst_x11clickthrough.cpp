// Click-through on a real X server: an overlay window over another window, clicked with xdotool (XTEST), and the
// pointer backend read back after xdotool moved and pressed.
#include "appcontroller.h"
#include "clickcounter.h"
#include "overlaymanager.h"
#include "platform/windowstylebackend.h"
#include "platform/x11/x11pointer.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

bool clickAt(const QPoint &point)
{
    return xdotool({ QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                     QStringLiteral("click"), QStringLiteral("1") });
}

}

class TestX11ClickThrough : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickPassesThroughAndComesBack();
    void pointerPositionAndButtons();
    void linuxFactsOnX11();
    void workAreaCountsOnlyThePanelsOfItsScreen();
};

void TestX11ClickThrough::initTestCase()
{
    TestSupport::setIdentity();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestX11ClickThrough::clickPassesThroughAndComesBack()
{
    ClickCounter below(Qt::darkBlue);
    QVERIFY(showBelow(below));

    ClickCounter overlay(Qt::darkRed);
    placeOverlay(overlay);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));

    OverlayManager manager;
    QVERIFY(manager.backend()->available());
    manager.registerWindow(QStringLiteral("D1"), &overlay); // starts click-through
    QVERIFY(overlay.flags().testFlag(Qt::WindowTransparentForInput));

    const QPoint centre = overlay.mapToGlobal(QPoint(overlay.width() / 2, overlay.height() / 2));
    QVERIFY(QRect(below.mapToGlobal(QPoint()), below.size()).contains(centre));

    QVERIFY(clickAt(centre));
    QTRY_COMPARE(below.presses, 1);
    QCOMPARE(overlay.presses, 0);

    manager.setClickThrough(false);
    QVERIFY(!overlay.flags().testFlag(Qt::WindowTransparentForInput));
    QVERIFY(overlay.isVisible());
    QVERIFY(clickAt(centre));
    QTRY_COMPARE(overlay.presses, 1);
    QCOMPARE(below.presses, 1);

    // A per-window value lets this one window pass clicks again.
    manager.setWindowClickThrough(QStringLiteral("D1"), true);
    QVERIFY(clickAt(centre));
    QTRY_COMPARE(below.presses, 2);
    QCOMPARE(overlay.presses, 1);

    // The stay-on-top hint comes back with the next application, even of the value the window already has.
    overlay.setFlag(Qt::WindowStaysOnTopHint, false);
    manager.registerWindow(QStringLiteral("D1"), &overlay);
    QVERIFY(overlay.flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(overlay.flags().testFlag(Qt::WindowTransparentForInput));
}

void TestX11ClickThrough::pointerPositionAndButtons()
{
    // Press over a window of our own, so the window manager's desktop menus stay out of it.
    ClickCounter target(Qt::darkGreen);
    target.setGeometry(300, 300, 400, 300);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    const QPoint inside = target.mapToGlobal(QPoint(200, 150));

    const std::unique_ptr<X11PointerBackend> pointer = X11PointerBackend::create();
    QVERIFY(pointer);
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QString::number(inside.x()), QString::number(inside.y()) }));
    QTRY_COMPARE(pointer->position(), QPointF(inside));
    QCOMPARE(pointer->buttons(), 0);

    // X button 1 is left, 2 middle, 3 right.
    const QList<QPair<QString, int>> buttons { { "1", PointerBackend::LeftButton },
                                               { "2", PointerBackend::MiddleButton },
                                               { "3", PointerBackend::RightButton } };
    for (const auto &[xButton, mask] : buttons) {
        QVERIFY(xdotool({ QStringLiteral("mousedown"), xButton }));
        QTRY_COMPARE(pointer->buttons(), mask);
        QVERIFY(xdotool({ QStringLiteral("mouseup"), xButton }));
        QTRY_COMPARE(pointer->buttons(), 0);
    }
    QVERIFY(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }));
    QVERIFY(xdotool({ QStringLiteral("mousedown"), QStringLiteral("3") }));
    QTRY_COMPARE(pointer->buttons(), PointerBackend::LeftButton | PointerBackend::RightButton);
    QVERIFY(xdotool({ QStringLiteral("mouseup"), QStringLiteral("3") }));
    QVERIFY(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    QTRY_COMPARE(pointer->buttons(), 0);
}

void TestX11ClickThrough::linuxFactsOnX11()
{
    AppController controller(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(controller.linuxWindowingBackend(), QStringLiteral("xcb"));
    QVERIFY(controller.linuxUsesX11Backend());
    QVERIFY(controller.linuxClickThroughAvailable());
    if (controller.linuxSessionType() != QLatin1String("wayland")) {
        QVERIFY(controller.linuxHotkeysAvailable());
        QVERIFY(controller.linuxInputVisualizationAvailable());
        QVERIFY(!controller.linuxPortalRequired());
    }
    QVERIFY(!controller.linuxCapabilitySummary().isEmpty());
}

// A panel across the top of the left monitor keeps 40 px there: the left monitor's work area starts below it, the
// right one's does not (the desktop-wide _NET_WORKAREA would push both down).
void TestX11ClickThrough::workAreaCountsOnlyThePanelsOfItsScreen()
{
    const auto screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QScreen *left = screens.at(0)->geometry().x() == 0 ? screens.at(0) : screens.at(1);
    QScreen *right = left == screens.at(0) ? screens.at(1) : screens.at(0);
    OverlayManager manager;
    WindowStyleBackend *backend = manager.backend();
    QCOMPARE(backend->workArea(left), left->geometry());

    ClickCounter panel(Qt::darkGray);
    panel.setFlags(Qt::Window | Qt::FramelessWindowHint);
    panel.setGeometry(left->geometry().x(), 0, left->geometry().width(), 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const char name[] = "_NET_WM_STRUT_PARTIAL";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    QVERIFY(atom);
    // left, right, top, bottom, then the spans: the top edge from x 0 to the left monitor's right end
    const quint32 strut[12] = { 0, 0, 40, 0, 0, 0, 0, 0, 0, quint32(left->geometry().right()), 0, 0 };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(panel.winId()), atom->atom, XCB_ATOM_CARDINAL,
                        32, 12, strut);
    std::free(atom);
    xcb_flush(connection);

    const QRect below(left->geometry().x(), 40, left->geometry().width(), left->geometry().height() - 40);
    QTRY_COMPARE(backend->workArea(left), below);
    QCOMPARE(backend->workArea(right), right->geometry());

    panel.hide();
    QTRY_COMPARE(backend->workArea(left), left->geometry());
}

QTEST_MAIN(TestX11ClickThrough)
#include "tst_x11clickthrough.moc"
