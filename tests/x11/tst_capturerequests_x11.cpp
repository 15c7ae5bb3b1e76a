// Screenshot requests through the controller with the real screenshot service on the virtual desktop: what the
// heads-up window is told (captureStatus, captureLastPath) for regions partly and wholly off the display, a
// request during a selection, and a capture folder that cannot be made.
#include "appcontroller.h"
#include "capturemanager.h"
#include "settingsmanager.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestCaptureRequestsX11 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsManager> m_settings;
    std::unique_ptr<CaptureManager> m_capture;
    std::unique_ptr<AppController> m_controller;

    QStringList files() const
    {
        return QDir(m_dir->filePath(QStringLiteral("shots"))).entryList(QDir::Files | QDir::Hidden);
    }

    // Waits for the outcome of one request, published after the capture delay.
    bool waitForOutcome(QSignalSpy &spy) { return spy.count() > 0 || spy.wait(10000); }

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void init()
    {
        TestSupport::clearStore();
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<SettingsManager>();
        m_settings->setCaptureSaveFolder(m_dir->filePath(QStringLiteral("shots")));
        m_settings->setCaptureCopyToClipboard(false);
        m_settings->setCaptureImageFormat(QStringLiteral("PNG"));
        m_capture = std::make_unique<CaptureManager>(m_settings.get());
        m_controller = std::make_unique<AppController>(m_settings.get(), nullptr, nullptr, m_capture.get(), nullptr,
                                                       nullptr, nullptr);
    }

    void cleanup()
    {
        m_controller.reset();
        m_capture.reset();
        m_settings.reset();
        m_dir.reset();
    }

    void committedRegionIsClippedOrEmpty_data()
    {
        QTest::addColumn<QRectF>("selection"); // logical pixels of the control display
        QTest::addColumn<QSize>("savedSize"); // empty: nothing may be written
        QTest::addColumn<QString>("status");

        QTest::newRow("partly off the bottom right")
            << QRectF(1820, 1000, 300, 200) << QSize(100, 80) << "Capture saved";
        QTest::newRow("partly off the top left") << QRectF(-50, -20, 150, 120) << QSize(100, 100) << "Capture saved";
        QTest::newRow("wholly off") << QRectF(1920, 0, 200, 200) << QSize() << "Selected region is empty.";
    }

    void committedRegionIsClippedOrEmpty()
    {
        QFETCH(QRectF, selection);
        QFETCH(QSize, savedSize);
        QFETCH(QString, status);

        QSignalSpy outcome(m_controller.get(), &AppController::captureStatusChanged);
        m_controller->captureRegion();
        QVERIFY(m_controller->regionSelecting());
        m_controller->commitRegionCapture(selection.x(), selection.y(), selection.width(), selection.height());
        QVERIFY(waitForOutcome(outcome));

        QCOMPARE(m_controller->captureStatus(), status);
        QVERIFY(!m_controller->captureInProgress());
        if (savedSize.isEmpty()) {
            QCOMPARE(m_controller->captureLastPath(), QString());
            QCOMPARE(files(), QStringList());
        } else {
            QCOMPARE(files().size(), 1);
            QCOMPARE(QImage(m_controller->captureLastPath()).size(), savedSize);
        }
    }

    void requestDuringSelectionIsIgnored()
    {
        QSignalSpy outcome(m_controller.get(), &AppController::captureStatusChanged);
        m_controller->captureRegion();
        m_controller->captureFullScreen();
        m_controller->captureRegion();
        QTest::qWait(400); // longer than the capture delay: a wrongly started capture would have ended
        QCOMPARE(outcome.count(), 0);
        QVERIFY(m_controller->regionSelecting());
        QCOMPARE(files(), QStringList());

        m_controller->commitRegionCapture(10, 10, 40, 30);
        QVERIFY(waitForOutcome(outcome));
        QCOMPARE(outcome.count(), 1);
        QCOMPARE(files().size(), 1);
        QCOMPARE(QImage(m_controller->captureLastPath()).size(), QSize(40, 30));
    }

    void folderThatCannotBeMadeIsReported()
    {
        QFile blocker(m_dir->filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_settings->setCaptureSaveFolder(m_dir->filePath(QStringLiteral("file/shots")));

        QSignalSpy outcome(m_controller.get(), &AppController::captureStatusChanged);
        m_controller->captureFullScreen();
        QVERIFY(waitForOutcome(outcome));
        QCOMPARE(m_controller->captureStatus(), QStringLiteral("Could not create capture folder."));
        QCOMPARE(m_controller->captureLastPath(), QString());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "file" });
    }
};

QTEST_MAIN(TestCaptureRequestsX11)
#include "tst_capturerequests_x11.moc"
