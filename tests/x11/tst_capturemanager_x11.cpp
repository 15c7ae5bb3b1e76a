// Screenshots of the real screens of the virtual desktop: what the grab shows, on which monitor, a clipped region,
// windows kept out of the picture, and the image on the X clipboard.
#include "capturemanager.h"
#include "platform/windowstylebackend.h"
#include "settingsmanager.h"
#include "testsupport.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class SolidWindow : public QRasterWindow
{
public:
    SolidWindow(const QColor &color, const QRect &geometry, Qt::WindowFlags extra = {})
        : m_color(color)
    {
        setFlags(Qt::FramelessWindowHint | extra);
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), m_color); }

private:
    QColor m_color;
};

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The colour a fresh grab of the screen shows at a point (local device pixels).
QRgb shownAt(QScreen *screen, const QPoint &point)
{
    return screen->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixel(0, 0) | 0xff000000u;
}

// How many grabs' memories this process holds (each is a mapping of its own).
int grabMemories()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return int(maps.readAll().count("quorvel-screenshot"));
}

bool showAndWait(QWindow *window, QScreen *screen, const QPoint &probe, QRgb color)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    return QTest::qWaitFor([&] { return shownAt(screen, probe) == color; }, 10000);
}

}

class TestCaptureManagerX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsManager> m_settings;
    QScreen *m_left = nullptr;
    QScreen *m_right = nullptr;

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        TestSupport::clearStore();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_left = screenNamed(QStringLiteral("LEFT"));
        m_right = screenNamed(QStringLiteral("RIGHT"));
        QVERIFY2(m_left && m_right, "the virtual desktop has the monitors LEFT and RIGHT");
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<SettingsManager>();
        m_settings->setCaptureSaveFolder(m_dir->filePath(QStringLiteral("shots")));
        m_settings->setCaptureImageFormat(QStringLiteral("PNG"));
        m_settings->setCaptureCopyToClipboard(false);
    }

    void grabShowsTheChosenMonitor_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::newRow("LEFT") << "LEFT";
        QTest::newRow("RIGHT") << "RIGHT";
    }

    void grabShowsTheChosenMonitor()
    {
        QFETCH(QString, screenName);
        QScreen *screen = screenNamed(screenName);
        const QRect g = screen->geometry();
        SolidWindow window(QColor(20, 160, 60), QRect(g.topLeft() + QPoint(300, 200), QSize(400, 300)));
        window.setScreen(screen);
        QVERIFY(showAndWait(&window, screen, QPoint(500, 350), qRgb(20, 160, 60)));

        CaptureManager manager(m_settings.get());
        QString path;
        QString error;
        QVERIFY2(manager.captureScreen(screen, nullptr, &path, &error), qPrintable(error));
        const QImage saved(path);
        QCOMPARE(saved.size(), g.size() * screen->devicePixelRatio());
        QCOMPARE(saved.pixel(500, 350), qRgb(20, 160, 60));
        QVERIFY(saved.pixel(100, 100) != qRgb(20, 160, 60));
    }

    // The grab readied during the screenshot's wait shows the screen as it is at the grab, on the screen asked
    // for, and its memory is gone once the picture is saved; one readied and never used goes with the manager.
    void readiedGrabShowsTheScreenAtTheGrab_data()
    {
        QTest::addColumn<QString>("readiedFor");
        QTest::newRow("the same screen") << "LEFT";
        QTest::newRow("the other screen") << "RIGHT";
        QTest::newRow("nothing readied") << "";
    }

    void readiedGrabShowsTheScreenAtTheGrab()
    {
        QFETCH(QString, readiedFor);
        const QRect g = m_left->geometry();
        SolidWindow first(QColor(10, 120, 220), QRect(g.topLeft() + QPoint(200, 200), QSize(300, 200)));
        QVERIFY(showAndWait(&first, m_left, QPoint(350, 300), qRgb(10, 120, 220)));

        QCOMPARE(grabMemories(), 0);
        {
            CaptureManager manager(m_settings.get());
            if (!readiedFor.isEmpty())
                manager.prepareGrab(screenNamed(readiedFor));
            // What changes between the readying and the grab is in the picture.
            SolidWindow second(QColor(220, 90, 20), QRect(g.topLeft() + QPoint(250, 220), QSize(100, 100)));
            QVERIFY(showAndWait(&second, m_left, QPoint(300, 270), qRgb(220, 90, 20)));
            QString path;
            QString error;
            QVERIFY2(manager.captureScreen(m_left, nullptr, &path, &error), qPrintable(error));
            QCOMPARE(grabMemories(), 0);
            const QImage saved(path);
            QCOMPARE(saved.size(), g.size());
            QCOMPARE(saved.pixel(300, 270), qRgb(220, 90, 20));
            QCOMPARE(saved.pixel(450, 350), qRgb(10, 120, 220));

            // On this desktop the server takes the grab into memory shared with us.
            manager.prepareGrab(m_left);
            QCOMPARE(grabMemories(), 1);
        }
        QCOMPARE(grabMemories(), 0);
    }

    void regionPartlyOffTheScreenIsClipped()
    {
        const QRect g = m_left->geometry();
        SolidWindow window(QColor(200, 40, 40), QRect(g.right() - 99, g.bottom() - 99, 100, 100));
        QVERIFY(showAndWait(&window, m_left, QPoint(g.width() - 50, g.height() - 50), qRgb(200, 40, 40)));

        CaptureManager manager(m_settings.get());
        QString path;
        QVERIFY(
            manager.captureScreenRegion(m_left, QRect(g.width() - 100, g.height() - 100, 300, 300), nullptr, &path));
        const QImage saved(path);
        QCOMPARE(saved.size(), QSize(100, 100));
        QCOMPARE(saved.pixel(50, 50), qRgb(200, 40, 40));

        QString error;
        QVERIFY(!manager.captureScreenRegion(m_left, QRect(g.width(), 0, 300, 300), nullptr, &path, &error));
        QCOMPARE(error, QStringLiteral("Selected region is empty."));
    }

    void excludedWindowIsLeftOutAndComesBack()
    {
        const QRect g = m_left->geometry();
        SolidWindow below(QColor(30, 60, 200), QRect(g.topLeft() + QPoint(100, 100), QSize(600, 400)));
        QVERIFY(showAndWait(&below, m_left, QPoint(400, 300), qRgb(30, 60, 200)));
        below.requestActivate();
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), &below, 10000);

        SolidWindow hud(QColor(250, 0, 250), QRect(g.topLeft() + QPoint(300, 200), QSize(200, 200)),
                        Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        hud.setProperty("_q_showWithoutActivating", true);
        QVERIFY(showAndWait(&hud, m_left, QPoint(400, 300), qRgb(250, 0, 250)));
        hud.setProperty("_q_showWithoutActivating", QVariant());
        excludeWindowFromCapture(&hud);

        CaptureManager manager(m_settings.get());
        QString path;
        QVERIFY(manager.captureScreen(m_left, nullptr, &path));
        const QImage saved(path);
        QCOMPARE(saved.pixel(400, 300), qRgb(30, 60, 200));

        // Shown again at once, in its place, and the focus stays where it was.
        QVERIFY(hud.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(shownAt(m_left, QPoint(400, 300)), qRgb(250, 0, 250), 10000);
        QCOMPARE(hud.geometry().topLeft(), g.topLeft() + QPoint(300, 200));
        QCOMPARE(QGuiApplication::focusWindow(), &below);

        // A window on the other monitor is not touched.
        QVERIFY(manager.captureScreen(m_right, nullptr, &path));
        QVERIFY(hud.isVisible());
    }

    void clipboardHoldsThePngForOtherPrograms()
    {
        SolidWindow window(QColor(240, 200, 10), QRect(m_left->geometry().topLeft() + QPoint(0, 0), QSize(300, 300)));
        QVERIFY(showAndWait(&window, m_left, QPoint(150, 150), qRgb(240, 200, 10)));
        m_settings->setCaptureCopyToClipboard(true);
        auto restore = qScopeGuard([&] { m_settings->setCaptureCopyToClipboard(false); });

        CaptureManager manager(m_settings.get());
        QVERIFY(manager.captureScreenRegion(m_left, QRect(100, 100, 40, 30)));

        // The event loop must run while xclip asks, since this process owns the clipboard.
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                      QStringLiteral("image/png"), QStringLiteral("-o") });
        QVERIFY(xclip.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(xclip.state(), QProcess::NotRunning, 10000);
        QCOMPARE(xclip.exitCode(), 0);
        const QImage copied = QImage::fromData(xclip.readAllStandardOutput(), "PNG");
        QCOMPARE(copied.size(), QSize(40, 30));
        QCOMPARE(copied.pixel(10, 10) | 0xff000000u, qRgb(240, 200, 10));
    }

    // The clipboard keeps the last screenshot only: earlier ones are freed as the next one replaces them.
    void clipboardHoldsOneScreenshotAtATime()
    {
        SolidWindow window(QColor(90, 200, 120), QRect(m_left->geometry().topLeft(), QSize(300, 300)));
        QVERIFY(showAndWait(&window, m_left, QPoint(150, 150), qRgb(90, 200, 120)));
        m_settings->setCaptureCopyToClipboard(true);
        auto restore = qScopeGuard([&] { m_settings->setCaptureCopyToClipboard(false); });

        CaptureManager manager(m_settings.get());
        for (int shot = 0; shot < 3; ++shot) {
            manager.prepareGrab(m_left);
            QVERIFY(manager.captureScreen(m_left));
            QVERIFY2(grabMemories() <= 1, qPrintable(QString::number(grabMemories())));
        }
        {
            const QImage onClipboard = QGuiApplication::clipboard()->image();
            QCOMPARE(onClipboard.size(), m_left->geometry().size());
            QCOMPARE(onClipboard.pixel(150, 150) | 0xff000000u, qRgb(90, 200, 120));
        }
        QGuiApplication::clipboard()->clear();
        QTRY_COMPARE_WITH_TIMEOUT(grabMemories(), 0, 10000);
    }
};

QTEST_MAIN(TestCaptureManagerX11)
#include "tst_capturemanager_x11.moc"
