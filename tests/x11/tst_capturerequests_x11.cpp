// Screenshot requests through the controller with the real screenshot service on the virtual desktop: what the
// heads-up window is told (captureStatus, captureLastPath) for regions partly and wholly off the display, a
// request during a selection, and a capture folder that cannot be made.
#include "appcontroller.h"
#include "capturemanager.h"
#include "fakerecordingbackends.h"
#include "logcapture.h"
#include "recordingmanager.h"
#include "settingsmanager.h"
#include "testsupport.h"
#include "traymanager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <sys/mount.h>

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

    // The dialog or message box on top: the modal one, or else any of ours that is shown (a dialog not yet, or no
    // longer, registered as modal while its window comes or goes).
    static QWidget *openDialog()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets) {
            if (widget->isVisible() && (qobject_cast<QMessageBox *>(widget) || qobject_cast<QFileDialog *>(widget)))
                return widget;
        }
        return nullptr;
    }

    // Runs the controller's folder chooser and picks the folder in it, as a user would.
    void chooseInDialog(const QString &folder)
    {
        // The dialog may still be reading its folder when first asked and then not take the choice, or take it
        // against the folder it started in and complain in a message box that the folder does not exist: the box is
        // closed and the choice made again at each look until the dialog closes. After 20 s, whatever is open is
        // closed at each look, so the chooser always returns.
        constexpr int MaxLooks = 1000;
        int looks = 0;
        int choices = 0;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *open = openDialog();
            if (++looks > MaxLooks) {
                if (open) {
                    qWarning() << "the folder dialog is still open; closing" << open;
                    if (auto *dialog = qobject_cast<QDialog *>(open))
                        dialog->reject();
                    else
                        open->close();
                }
                return;
            }
            if (!open)
                return;
            if (auto *complaint = qobject_cast<QMessageBox *>(open)) {
                complaint->done(QMessageBox::Ok);
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(open);
            if (!dialog)
                return;
            ++choices;
            dialog->setDirectory(QFileInfo(folder).path());
            dialog->selectFile(folder);
            // The file dialog's own check of the choice runs, and may open its message box in a loop of its own:
            // queued, so this timer is not still running meanwhile (a timer does not fire again inside its own
            // slot) and can close that box at its next look.
            QMetaObject::invokeMethod(
                dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); }, Qt::QueuedConnection);
        });
        poll.start();
        m_controller->chooseSaveFolder();
        QVERIFY2(choices > 0 && looks <= MaxLooks, "the folder dialog did not take the choice");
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
        LogCapture log;
        QSignalSpy outcome(m_controller.get(), &AppController::captureStatusChanged);
        m_controller->captureRegion();
        m_controller->captureFullScreen();
        m_controller->captureRegion();
        QTest::qWait(400); // longer than the capture delay: a wrongly started capture would have ended
        QCOMPARE(outcome.count(), 0);
        // Ignored, but each one is logged.
        QCOMPARE(log.count(QStringLiteral("AppController: full-screen screenshot request ignored: a region is being "
                                          "selected")),
                 1);
        QCOMPARE(log.count(QStringLiteral("AppController: region screenshot request ignored: a region is being "
                                          "selected")),
                 1);
        QVERIFY(m_controller->regionSelecting());
        QCOMPARE(files(), QStringList());

        m_controller->commitRegionCapture(10, 10, 40, 30);
        QVERIFY(waitForOutcome(outcome));
        QCOMPARE(outcome.count(), 1);
        QCOMPARE(files().size(), 1);
        QCOMPARE(QImage(m_controller->captureLastPath()).size(), QSize(40, 30));
    }

    // Requests faster than screenshots can be taken: one is taken, and every other one leaves a log line.
    void requestsDuringACaptureAreLogged()
    {
        LogCapture log;
        QSignalSpy outcome(m_controller.get(), &AppController::captureStatusChanged);
        for (int i = 0; i < 5; ++i)
            m_controller->captureFullScreen();
        QVERIFY(waitForOutcome(outcome));
        QTest::qWait(300); // a wrongly started second capture would end within this
        QCOMPARE(outcome.count(), 1);
        QCOMPARE(files().size(), 1);
        QCOMPARE(log.count(QStringLiteral("AppController: full-screen screenshot request ignored: a screenshot is in "
                                          "progress")),
                 4);
    }

    // A folder chosen in the panel that nothing can be written to is refused at once, with the reason, instead of
    // failing at the next screenshot. A read-only file system stops root too.
    void chosenFolderThatCannotBeWrittenIsRefused()
    {
        const QString readOnly = m_dir->filePath(QStringLiteral("readonly"));
        QVERIFY(QDir().mkpath(readOnly));
        QVERIFY2(::mount("tmpfs", QFile::encodeName(readOnly).constData(), "tmpfs", MS_RDONLY, "size=64k") == 0,
                 qPrintable(qt_error_string(errno)));
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(readOnly).constData(), MNT_DETACH); });
        const QString before = m_settings->captureSaveFolder();
        const QString writable = m_dir->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(writable));

        QSignalSpy outcome(m_controller.get(), &AppController::captureStatusChanged);
        chooseInDialog(readOnly);
        QCOMPARE(m_settings->captureSaveFolder(), before);
        QCOMPARE(outcome.count(), 1);
        QCOMPARE(m_controller->captureStatus(),
                 QStringLiteral("This folder cannot be used: %1: %2").arg(readOnly, qt_error_string(EROFS)));

        chooseInDialog(writable);
        QCOMPARE(m_settings->captureSaveFolder(), writable);
        QCOMPARE(outcome.count(), 1);
    }

    // A recording that stops on its own, or records nothing, is told by a tray message beside the toolbar's
    // toast (which only announces saved files).
    void recordingProblemsReachTheTray()
    {
        LogCapture log;
        FakeRecordingBackends fakes;
        fakes.screen->monitors = { { 1, QGuiApplication::primaryScreen()->geometry() } };
        fakes.screen->autoIntervalMs = 5;
        fakes.sink->failWriteAt = 0; // the disk is full from the first frame on
        RecordingManager recording(m_settings.get());
        recording.setBackends(fakes.backends());
        TrayManager tray;
        AppController controller(m_settings.get(), nullptr, nullptr, m_capture.get(), &tray, nullptr, &recording);
        QSignalSpy finished(&recording, &RecordingManager::finished);
        recording.start(nullptr);
        QVERIFY(finished.wait(10000));
        QCOMPARE(log.count(QStringLiteral("TrayManager: message: Recording failed - The disk is full. Nothing was "
                                          "recorded.")),
                 1);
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
        // The sentence, then the folder at fault and the system's reason.
        QCOMPARE(m_controller->captureStatus(),
                 QStringLiteral("Could not create capture folder. %1: %2")
                     .arg(m_dir->filePath(QStringLiteral("file/shots")), qt_error_string(ENOTDIR)));
        QCOMPARE(m_controller->captureLastPath(), QString());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "file" });
    }
};

QTEST_MAIN(TestCaptureRequestsX11)
#include "tst_capturerequests_x11.moc"
