// Windows that draw in turn with Qt's basic render loop on the real X server: each held window keeps its
// shared-memory back buffer across the other windows' frames, and a window let go of, or destroyed while held,
// leaves nothing bound.
#include "appservices.h"
#include "platform/x11/glxdrawablekeeper.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

namespace {

// The shared-memory segments this process made that exist now (the software rasteriser's back buffers among them).
QSet<QString> ownSegments()
{
    QSet<QString> ids;
    QFile file(QStringLiteral("/proc/sysvipc/shm"));
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    file.readLine(); // the header
    const QString pid = QString::number(getpid());
    while (!file.atEnd()) {
        const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
        // key shmid perms size cpid lpid ...
        if (fields.size() > 4 && fields.at(4) == pid)
            ids.insert(fields.at(1));
    }
    return ids;
}

struct DrawingWindow {
    QQuickWindow window;
    QQuickItem *box = nullptr;
    explicit DrawingWindow(const QRect &geometry)
    {
        window.setColor(Qt::transparent);
        window.setGeometry(geometry);
        box = new QQuickItem(window.contentItem());
        box->setFlag(QQuickItem::ItemHasContents, false);
        window.show();
    }
    // One frame, waited for.
    bool draw()
    {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.update();
        return swapped.wait(10000);
    }
};

}

class TestX11GlxDrawables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(GlxDrawableKeeper::useful(), "needs the basic render loop with OpenGL on X11"); }

    // Segments made while two windows draw in turn: without holding, each turn makes new back buffers; held, the
    // windows keep theirs.
    void heldWindowsKeepTheirBackBuffers()
    {
        DrawingWindow a(QRect(0, 0, 800, 600));
        DrawingWindow b(QRect(900, 0, 800, 600));
        QVERIFY(QTest::qWaitForWindowExposed(&a.window));
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        for (int i = 0; i < 2; ++i)
            QVERIFY(a.draw() && b.draw());

        auto segmentsMadeByTurns = [&] {
            QSet<QString> seen = ownSegments();
            const QSet<QString> before = seen;
            // Looked at after every frame: a window's new buffer lasts only until the other window draws.
            for (int i = 0; i < 6; ++i) {
                for (DrawingWindow *w : { &a, &b }) {
                    if (!w->draw())
                        return -1;
                    seen += ownSegments();
                }
            }
            return int((seen - before).size());
        };
        QVERIFY2(segmentsMadeByTurns() >= 10, "without holding, drawing in turn is expected to make new back buffers");

        GlxDrawableKeeper keeper;
        keeper.setHeld(&a.window, true);
        keeper.setHeld(&b.window, true);
        QVERIFY(keeper.isHeld(&a.window) && keeper.isHeld(&b.window));
        QVERIFY(a.draw() && b.draw()); // the buffers the windows keep from now on
        QCOMPARE(segmentsMadeByTurns(), 0);

        keeper.setHeld(&a.window, false);
        QVERIFY(!keeper.isHeld(&a.window));
        QVERIFY(segmentsMadeByTurns() >= 5); // the window let go of makes a new one at each of its turns
    }

    // A held window whose X window goes (destroyed, or hidden and made again) lets go first, and is held again
    // once it has a new one; the windows still draw.
    void heldWindowsFollowTheirXWindow()
    {
        GlxDrawableKeeper keeper;
        {
            DrawingWindow gone(QRect(0, 0, 400, 300));
            QVERIFY(QTest::qWaitForWindowExposed(&gone.window));
            keeper.setHeld(&gone.window, true);
            QVERIFY(gone.draw());
        }
        QCOMPARE(keeper.heldCount(), 0);

        DrawingWindow remade(QRect(0, 0, 400, 300));
        QVERIFY(QTest::qWaitForWindowExposed(&remade.window));
        keeper.setHeld(&remade.window, true);
        remade.window.destroy();
        QVERIFY(!keeper.isHeld(&remade.window));
        remade.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&remade.window));
        QVERIFY(keeper.isHeld(&remade.window));
        QVERIFY(remade.draw());
    }
};

int main(int argc, char *argv[])
{
    AppServices::chooseRenderLoop();
    QGuiApplication app(argc, argv);
    TestX11GlxDrawables test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11glxdrawables.moc"
