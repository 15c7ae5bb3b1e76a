// Stacking and keyboard focus of overlay windows under the virtual desktop's window manager (openbox): a window
// shown as an overlay leaves the keyboard with the application that has it, takes it only when asked and hands it
// back; a window kept above another stays above it when the other one is activated, also after the other one was
// hidden and shown again. And the compositing manager of the virtual desktop is seen.
#include "platform/compositorwatcher.h"
#include "platform/windowstylebackend.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

class Plain : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkGray); }
};

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return result;
}

// The window values of a property of type WINDOW.
QList<xcb_window_t> windowsOf(xcb_window_t window, const char *property)
{
    QList<xcb_window_t> result;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, atom(property), XCB_ATOM_WINDOW, 0, 1024), nullptr);
    if (reply && reply->format == 32) {
        const auto *values = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_window_t));
        for (int i = 0; i < count; ++i)
            result << values[i];
    }
    std::free(reply);
    return result;
}

xcb_window_t activeWindow()
{
    return windowsOf(root(), "_NET_ACTIVE_WINDOW").value(0, XCB_NONE);
}

bool above(QWindow &upper, QWindow &lower)
{
    const QList<xcb_window_t> order = windowsOf(root(), "_NET_CLIENT_LIST_STACKING"); // bottom to top
    const qsizetype u = order.indexOf(xcb_window_t(upper.winId()));
    const qsizetype l = order.indexOf(xcb_window_t(lower.winId()));
    return u >= 0 && l >= 0 && u > l;
}

// Another application's ordinary window that has the keyboard.
struct Application {
    Application()
    {
        const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvel_probewindow");
        process.start(tool, { QStringLiteral("--rect"), QStringLiteral("300,300,500,300") });
        if (!process.waitForStarted(30000))
            return;
        if (!QTest::qWaitFor([this] { return process.canReadLine(); }, 30000))
            return;
        const QList<QByteArray> words = process.readLine().trimmed().split(' ');
        if (words.value(0) == "SHOWN")
            window = xcb_window_t(words.value(1).toULongLong());
    }
    ~Application()
    {
        process.terminate();
        process.waitForFinished(10000);
    }
    QProcess process;
    xcb_window_t window = XCB_NONE;
};

void makeOverlay(QWindow &window, const QRect &geometry)
{
    window.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    window.setGeometry(geometry);
}

}

class TestX11Focus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void overlayTakesTheKeyboardOnlyWhenAskedAndHandsItBack()
    {
        Application application;
        QVERIFY(application.window != XCB_NONE);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), application.window, 10000);

        auto backend = WindowStyleBackend::create();
        Plain overlay;
        makeOverlay(overlay, QRect(0, 0, 1920, 1080));
        backend->setClickThrough(&overlay, true);
        showOverlayWindow(&overlay);
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        // Shown, and shown again, without taking the keyboard.
        for (int round = 0; round < 2; ++round) {
            QTRY_VERIFY_WITH_TIMEOUT(
                windowsOf(root(), "_NET_CLIENT_LIST_STACKING").contains(xcb_window_t(overlay.winId())), 10000);
            QCOMPARE(activeWindow(), application.window);
            overlay.hide();
            QTRY_VERIFY(!overlay.isExposed());
            showOverlayWindow(&overlay);
            QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        }

        backend->rememberKeyboardOwner();
        backend->takeKeyboard(&overlay);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), xcb_window_t(overlay.winId()), 10000);
        backend->returnKeyboard();
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), application.window, 10000);
    }

    // Undecorated windows that fill a monitor sit in the window manager's full-screen layer while they have the
    // focus: a plain raise of the upper one then leaves it below. The transient link keeps it above.
    void keptAboveWhenTheLowerWindowIsActivated()
    {
        auto backend = WindowStyleBackend::create();
        Plain control;
        Plain hud;
        makeOverlay(control, QRect(0, 0, 1920, 1080));
        makeOverlay(hud, QRect(0, 0, 1920, 1080));
        showOverlayWindow(&control);
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        backend->keepAbove(&hud, &control);
        showOverlayWindow(&hud);
        QVERIFY(QTest::qWaitForWindowExposed(&hud));
        QCOMPARE(windowsOf(xcb_window_t(hud.winId()), "WM_TRANSIENT_FOR"),
                 QList<xcb_window_t>({ xcb_window_t(control.winId()) }));

        for (int round = 0; round < 2; ++round) {
            control.requestActivate();
            QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), xcb_window_t(control.winId()), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(above(hud, control), 10000);
            // The control window hidden and shown again, as the compositing manager's return does.
            control.hide();
            QTRY_VERIFY(!control.isExposed());
            showOverlayWindow(&control);
            QVERIFY(QTest::qWaitForWindowExposed(&control));
            backend->keepAbove(&hud, &control);
        }
    }

    void compositingManagerOfTheDesktopIsSeen()
    {
        // The virtual desktop runs picom.
        auto watcher = CompositorWatcher::create();
        QVERIFY(watcher->running());
    }
};

QTEST_MAIN(TestX11Focus)

#include "tst_x11focus.moc"
