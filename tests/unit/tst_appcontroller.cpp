#include "appcontroller.h"
#include "capturemanager.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "fakepointer.h"
#include "fakewindowstyle.h"
#include "overlaymanager.h"
#include "platform/windowstylebackend.h"
#include "recordingmanager.h"
#include "settingsmanager.h"
#include "testsupport.h"
#include "traymanager.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Two 1920x1080 screens side by side, as the offscreen platform is configured by main() below.
const QString LeftId = QStringLiteral("nm_LEFT_0x0");
const QString RightId = QStringLiteral("nm_RIGHT_1920x0");

// Records the areas the controller notes as shown controls, and what was on the screen at that moment. Reads
// nothing (as without a compositing manager), so no capture waits.
class NotingCaptureManager : public CaptureManager
{
public:
    using CaptureManager::CaptureManager;
    struct Sample {
        QScreen *screen;
        QRect area;
        bool stillShown;
    };
    QList<Sample> samples;
    std::function<bool()> shownNow = [] { return true; };

protected:
    QImage sampleScreenArea(QScreen *screen, const QRect &area) override
    {
        samples.append({ screen, area, shownNow() });
        return QImage();
    }
};

// Every collaborator of the controller, with fakes for the pointer and the window styles. The heads-up window is a
// plain window registered under "hud".
struct Rig {
    explicit Rig(bool withCapture = true, bool pointerReportsActivity = false)
    {
        overlay.registerWindow(QStringLiteral("hud"), &hud);
        pointer.moveTo(QPointF(1000, 800));
        pointer.setReportsActivity(pointerReportsActivity);
        controller = std::make_unique<AppController>(&settings, &overlay, &drawing, withCapture ? &capture : nullptr,
                                                     &tray, &displays, &recording, pointer.backend());
        controller->setQuitHandler([this] { ++quits; });
    }

    // The whole heads-up window takes the mouse.
    bool hudInteractive() const { return !overlay.effectiveClickThrough(QStringLiteral("hud")); }
    // A press at the point lands on the heads-up window: all of it takes the mouse, or its input region holds the
    // point (whole pixels, as the X server routes them).
    bool hudTakesPressAt(const QPointF &point) const
    {
        return hudInteractive() || overlay.windowInputRegion(QStringLiteral("hud")).contains(point.toPoint());
    }

    void drawStroke(const QString &display = QString())
    {
        drawing.beginStroke(QPointF(1, 1), QStringLiteral("pen"), 4, QStringLiteral("#ff0000"), display);
        drawing.appendPoint(QPointF(20, 20));
        drawing.endStroke();
    }

    SettingsManager settings;
    FakeWindowStyle style;
    OverlayManager overlay { style.backend() };
    DrawingModel drawing;
    NotingCaptureManager capture { &settings };
    TrayManager tray;
    DisplayManager displays { &settings };
    RecordingManager recording { &settings };
    FakePointer pointer;
    QWindow hud;
    std::unique_ptr<AppController> controller;
    int quits = 0;
};

// Runs the next modal dialog's answer as soon as it opens.
template <typename Dialog, typename Answer>
void answerNextDialog(Answer answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

}

class TestAppController : public QObject
{
    Q_OBJECT

public slots:
    void openFileUrl(const QUrl &url) { m_events << QStringLiteral("open ") + url.toLocalFile(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // State and commands
    void toolbarSettlesBeforeTheToolIsAnnounced();
    void toolbarFollowsTheDrawingSetting();
    void defaultToolFollowsTheSetting_data();
    void defaultToolFollowsTheSetting();
    void penColourFollowsTheDefaultColour();
    void pausingClearsUndoablyWhenAsked();
    void sameKeystrokeIsReportedTwice();
    void settingsPageRequests();
    void hotkeyCaptureKeyboardRoundTrip();
    void trayRequestsReachTheController();
    void quitPaths();
    void recordingSwitch_data();
    void recordingSwitch();
    void colourDialogGivesAlphaFirstLowerCaseText();
    void revealInFolderOpensTheFolder_data();
    void revealInFolderOpensTheFolder();
    void linuxFactsOnAPlatformWithoutX11();
    void scenesDriveTheControllerByName();

    // Interaction
    void clickThroughDecision_data();
    void clickThroughDecision();
    void hudInputRegionIsWhatItShows();
    void revealStripFollowsThePointer();
    void pressOnTheControlsKeepsThemUntilReleased_data();
    void pressOnTheControlsKeepsThemUntilReleased();
    void overlayStateTakesEffectAtOnce();
    void toolChangeAloneDecidesClickThrough_data();
    void toolChangeAloneDecidesClickThrough();
    void clickThroughRefreshLeavesTheStackingAlone();
    void clicksAreReportedOnlyForTheSpotlight();
    void pollFollowsTheActiveDisplay();
    void pollSleepsWhileThePointerIsStill();
    void pollNeverSleepsWithoutActivityReports();
    void moveAsTheReportsStartKeepsThePollAwake();
    void sleepingPollWaitsForReports();
    void toolbarMoveKeepsThePollAwake();
    void clicksBetweenTicks_data();
    void clicksBetweenTicks();
    void toolbarMoveEndsOnAnotherDisplay_data();
    void toolbarMoveEndsOnAnotherDisplay();
    void toolbarMoveKeepsOverlayClickThroughMeanwhile();
    void toolbarCallsOutOfOrderAreIgnored();
    void dragWithNullPointUsesTheLiveCursor();

    // Capture and recording requests
    void deviceRect_data();
    void deviceRect();
    void captureWithoutService();
    void fullScreenCaptureHidesAndRestores_data();
    void fullScreenCaptureHidesAndRestores();
    void regionSelectionAndCancel();
    void regionCommitRestoresAfterTheGrab();
    void shownControlsAreReadBeforeTheyHide_data();
    void shownControlsAreReadBeforeTheyHide();
    void requestsDuringASelectionAreIgnored();
    void regionSelectionWithClearOnPause();
    void annotationImageRule_data();
    void annotationImageRule();
    void recordingCommandsBehindTheSwitch();
    void recordingSignalsAreReannounced();
    void recordingFinishedOpensTheFolder_data();
    void recordingFinishedOpensTheFolder();
    void chooseSaveFolder();

private:
    QStringList m_events;
};

void TestAppController::initTestCase()
{
    TestSupport::setIdentity();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFileUrl");
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestAppController::init()
{
    TestSupport::clearStore();
    qunsetenv("QUORVEL_ENABLE_RECORDING");
    m_events.clear();
}

void TestAppController::cleanup()
{
    qunsetenv("QUORVEL_ENABLE_RECORDING");
}

void TestAppController::toolbarSettlesBeforeTheToolIsAnnounced()
{
    Rig rig;
    rig.settings.setFirstRunDone(true);
    rig.settings.setShowToolbarWhileDrawing(false);
    AppController &c = *rig.controller;

    QStringList order;
    bool overlayTookMouseBeforeAnnouncement = false;
    connect(&c, &AppController::toolbarVisibleChanged, this, [&] { order << "toolbar"; });
    connect(&c, &AppController::currentToolChanged, this, [&] {
        order << "tool";
        overlayTookMouseBeforeAnnouncement = !rig.overlay.clickThrough();
    });

    c.setTool(QStringLiteral("pen"));
    QCOMPARE(order, QStringList({ "toolbar", "tool" }));
    QVERIFY(!c.toolbarVisible());
    QVERIFY(overlayTookMouseBeforeAnnouncement);

    order.clear();
    c.setTool(QStringLiteral("pen"));
    QVERIFY(order.isEmpty());

    c.setTool(QStringLiteral("cursor"));
    QCOMPARE(order, QStringList({ "toolbar", "tool" }));
    QVERIFY(c.toolbarVisible());
    QVERIFY(rig.overlay.clickThrough());
}

void TestAppController::toolbarFollowsTheDrawingSetting()
{
    Rig rig;
    rig.settings.setShowToolbarWhileDrawing(false);
    AppController &c = *rig.controller;
    c.setTool(QStringLiteral("pen"));
    QVERIFY(!c.toolbarVisible());
    rig.settings.setShowToolbarWhileDrawing(true);
    QVERIFY(c.toolbarVisible());

    // Cursor and spotlight always show it.
    rig.settings.setShowToolbarWhileDrawing(false);
    c.setTool(QStringLiteral("spotlight"));
    QVERIFY(c.toolbarVisible());
}

void TestAppController::defaultToolFollowsTheSetting_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected");
    QTest::newRow("from cursor") << "cursor"
                                 << "arrow";
    QTest::newRow("from another drawing tool") << "pen"
                                               << "arrow";
    QTest::newRow("spotlight stays") << "spotlight"
                                     << "spotlight";
}

void TestAppController::defaultToolFollowsTheSetting()
{
    QFETCH(QString, current);
    QFETCH(QString, expected);
    Rig rig;
    rig.controller->setTool(current);
    rig.settings.setDefaultDrawingTool(QStringLiteral("arrow"));
    QCOMPARE(rig.controller->currentTool(), expected);
}

void TestAppController::penColourFollowsTheDefaultColour()
{
    {
        QSettings store;
        store.setValue("drawing/defaultColor", "#112233");
    }
    Rig rig;
    AppController &c = *rig.controller;
    QCOMPARE(c.currentPenColor(), rig.settings.defaultDrawingColor());

    c.setCurrentPenColor(QStringLiteral("not a colour")); // stored as it comes
    QCOMPARE(c.currentPenColor(), QStringLiteral("not a colour"));
    rig.settings.setDefaultDrawingColor(QStringLiteral("#445566"));
    QCOMPARE(c.currentPenColor(), rig.settings.defaultDrawingColor());

    AppController bare(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FakePointer().backend());
    QCOMPARE(bare.currentPenColor(), QStringLiteral("#F4C24A"));
}

void TestAppController::pausingClearsUndoablyWhenAsked()
{
    Rig rig;
    rig.settings.setClearOnPause(true);
    rig.drawStroke();
    int strokesWhenAnnounced = -1;
    connect(rig.controller.get(), &AppController::overlayEnabledChanged, this,
            [&] { strokesWhenAnnounced = int(rig.drawing.strokeList().size()); });

    rig.controller->setOverlayEnabled(false);
    QCOMPARE(strokesWhenAnnounced, 0);
    rig.drawing.undoLastStroke();
    QCOMPARE(rig.drawing.strokeList().size(), 1);

    rig.controller->setOverlayEnabled(false); // already paused: nothing cleared
    QCOMPARE(rig.drawing.strokeList().size(), 1);
    rig.controller->toggleOverlay(); // resuming clears nothing
    QVERIFY(rig.controller->overlayEnabled());
    QCOMPARE(rig.drawing.strokeList().size(), 1);

    rig.settings.setClearOnPause(false);
    rig.controller->toggleOverlay();
    QCOMPARE(rig.drawing.strokeList().size(), 1);
}

void TestAppController::sameKeystrokeIsReportedTwice()
{
    Rig rig;
    QSignalSpy spy(rig.controller.get(), &AppController::keystrokeChanged);
    rig.controller->reportKeystroke(QStringLiteral("Ctrl+Z"));
    rig.controller->reportKeystroke(QStringLiteral("Ctrl+Z"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(rig.controller->lastKeystroke(), QStringLiteral("Ctrl+Z"));
}

void TestAppController::settingsPageRequests()
{
    Rig rig;
    AppController &c = *rig.controller;
    QSignalSpy visible(&c, &AppController::settingsVisibleChanged);
    QSignalSpy page(&c, &AppController::settingsPageRequested);

    c.showSettingsPage(QStringLiteral("capture"));
    QCOMPARE(visible.count(), 1);
    QCOMPARE(page.count(), 1);
    QCOMPARE(page.last().at(0).toString(), QStringLiteral("capture"));

    c.showSettingsPage(QStringLiteral("displays"));
    QCOMPARE(visible.count(), 1);
    QCOMPARE(page.count(), 2);
    QCOMPARE(page.last().at(0).toString(), QStringLiteral("displays"));

    c.hideSettings();
    c.hideSettings();
    QCOMPARE(visible.count(), 2);
    QVERIFY(!c.settingsVisible());
}

// The settings panel's capture card takes the keyboard and hands it back while the panel stays open; closing the
// panel afterwards asks once more, which the window style ignores when the application has it already.
void TestAppController::hotkeyCaptureKeyboardRoundTrip()
{
    Rig rig;
    AppController &c = *rig.controller;
    rig.hud.setObjectName(QStringLiteral("hud"));
    c.showSettings();
    QCOMPARE(rig.style.keyboardCalls(), QStringList { QStringLiteral("remember") });
    rig.style.clearKeyboardCalls();

    c.takeKeyboard(&rig.hud);
    c.takeKeyboard(nullptr);
    c.returnKeyboard();
    QCOMPARE(rig.style.keyboardCalls(), (QStringList { QStringLiteral("take hud"), QStringLiteral("return") }));
    QVERIFY(c.settingsVisible());

    c.hideSettings();
    QCOMPARE(rig.style.keyboardCalls().last(), QStringLiteral("return"));
}

void TestAppController::trayRequestsReachTheController()
{
    Rig rig;
    rig.settings.setConfirmQuit(false);
    emit rig.tray.settingsRequested();
    QVERIFY(rig.controller->settingsVisible());
    emit rig.tray.toggleOverlayRequested();
    QVERIFY(!rig.controller->overlayEnabled());
    emit rig.tray.quitRequested();
    QCOMPARE(rig.quits, 1);
}

void TestAppController::quitPaths()
{
    {
        Rig rig;
        QVERIFY(rig.settings.confirmQuit());
        QSignalSpy asked(rig.controller.get(), &AppController::quitRequested);
        rig.controller->requestQuit();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(rig.quits, 0);

        rig.controller->confirmAndQuit(false);
        QCOMPARE(rig.quits, 1);
        QVERIFY(rig.settings.confirmQuit());

        rig.controller->confirmAndQuit(true);
        QCOMPARE(rig.quits, 2);
        QVERIFY(!rig.settings.confirmQuit());
    }
    // A later run quits at once.
    Rig rig;
    QSignalSpy asked(rig.controller.get(), &AppController::quitRequested);
    rig.controller->requestQuit();
    QCOMPARE(asked.count(), 0);
    QCOMPARE(rig.quits, 1);
}

void TestAppController::recordingSwitch_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("unset");
    QTest::addColumn<bool>("available");
    QTest::newRow("unset") << QByteArray() << true << false;
    QTest::newRow("empty") << QByteArray("") << false << false;
    QTest::newRow("0") << QByteArray("0") << false << false;
    QTest::newRow("yes") << QByteArray("yes") << false << false;
    QTest::newRow("2") << QByteArray("2") << false << false;
    QTest::newRow("1") << QByteArray("1") << false << true;
    QTest::newRow("hexadecimal 0x1") << QByteArray("0x1") << false << true;
    QTest::newRow("octal 01") << QByteArray("01") << false << true;
}

void TestAppController::recordingSwitch()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, unset);
    QFETCH(bool, available);
    if (unset)
        qunsetenv("QUORVEL_ENABLE_RECORDING");
    else
        qputenv("QUORVEL_ENABLE_RECORDING", value);
    Rig rig;
    QCOMPARE(rig.controller->recordingAvailable(), available);
    QCOMPARE(rig.controller->property("recordingAvailable").toBool(), available);
}

void TestAppController::colourDialogGivesAlphaFirstLowerCaseText()
{
    Rig rig;
    AppController &c = *rig.controller;
    c.setCurrentPenColor(QStringLiteral("#00FF00"));

    QString title;
    QColor startColour;
    bool onTop = false;
    answerNextDialog<QColorDialog>([&](QColorDialog *dialog) {
        title = dialog->windowTitle();
        startColour = dialog->currentColor();
        onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        dialog->setCurrentColor(QColor(255, 0, 0, 128));
        dialog->accept();
    });
    c.openColorDialog();
    QCOMPARE(title, QStringLiteral("Choose pen colour"));
    QCOMPARE(startColour, QColor(0, 255, 0));
    QVERIFY(onTop);
    QCOMPARE(c.currentPenColor(), QStringLiteral("#80ff0000"));

    answerNextDialog<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(Qt::blue);
        dialog->reject();
    });
    c.openColorDialog();
    QCOMPARE(c.currentPenColor(), QStringLiteral("#80ff0000"));
}

void TestAppController::revealInFolderOpensTheFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty path does nothing") << QString() << QStringList();
    QTest::newRow("folder with a blank") << "/tmp/some folder/Quorvel-1.mp4" << QStringList { "open /tmp/some folder" };
    // Characters a URL or a shell would read as syntax reach the file manager as the folder's own name.
    QTest::newRow("URL and shell characters")
        << "/tmp/a #1 %20 ?x; $(rm -rf ~) 'q'/Quorvel.mp4" << QStringList { "open /tmp/a #1 %20 ?x; $(rm -rf ~) 'q'" };
    QTest::newRow("relative path resolves against the working folder")
        << "clips/Quorvel.mp4" << QStringList { "open " + QDir::current().absoluteFilePath(QStringLiteral("clips")) };
    QTest::newRow("file at the root") << "/Quorvel.mp4" << QStringList { "open /" };
}

void TestAppController::revealInFolderOpensTheFolder()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    Rig rig;
    rig.controller->revealInFolder(path);
    QCOMPARE(m_events, expected);
}

void TestAppController::linuxFactsOnAPlatformWithoutX11()
{
    Rig rig;
    AppController &c = *rig.controller;
    QCOMPARE(c.linuxWindowingBackend(), QStringLiteral("offscreen"));
    QVERIFY(!c.linuxUsesX11Backend());
    QVERIFY(!c.linuxHotkeysAvailable());
    QVERIFY(!c.linuxClickThroughAvailable());
    QVERIFY(!c.linuxCapabilitySummary().isEmpty());
    QVERIFY(!c.linuxSessionType().isEmpty());
}

void TestAppController::scenesDriveTheControllerByName()
{
    Rig rig;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), rig.controller.get());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            property string tool: appController.currentTool
            property bool x11: appController.linuxUsesX11Backend
            Component.onCompleted: {
                appController.toolbarRect = Qt.rect(700, 10, 500, 60)
                appController.statusBarRect = Qt.rect(20, 20, 100, 30)
                appController.setTool("arrow")
                appController.currentPenColor = "#ff00ff"
                appController.toolbarVisible = false
                appController.beginToolbarMove()
                appController.updateToolbarMoveVisual(Qt.point(5, 6), Qt.size(70, 80))
                appController.updateToolbarDrag(Qt.point(2500, 40))
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    AppController &c = *rig.controller;
    QCOMPARE(c.toolbarRect(), QRectF(700, 10, 500, 60));
    QCOMPARE(c.statusBarRect(), QRectF(20, 20, 100, 30));
    QCOMPARE(object->property("tool").toString(), QStringLiteral("arrow"));
    QCOMPARE(c.currentPenColor(), QStringLiteral("#ff00ff"));
    QVERIFY(!c.toolbarVisible());
    QVERIFY(c.toolbarMoving());
    QCOMPARE(c.toolbarMoveVisualRect(), QRectF(5, 6, 70, 80));
    QCOMPARE(c.dragCursorPos(), QPointF(2500, 40));
    QCOMPARE(c.toolbarDragTargetDisplayId(), RightId);
}

void TestAppController::clickThroughDecision_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("rectName");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<bool>("overlayClickThrough");
    QTest::addColumn<bool>("hudTakesPress");

    const QRectF toolbar(700, 10, 500, 60);
    const QPointF away(1000, 800);
    const QStringList none;

    QTest::newRow("cursor tool") << "cursor" << none << "toolbarRect" << toolbar << away << true << false;
    QTest::newRow("spotlight") << "spotlight" << none << "" << QRectF() << away << true << false;
    QTest::newRow("pen") << "pen" << none << "" << QRectF() << away << false << false;
    QTest::newRow("any other tool text draws") << "laser" << none << "" << QRectF() << away << false << false;
    QTest::newRow("pen, overlay paused") << "pen" << QStringList { "paused" } << "" << QRectF() << away << true
                                         << false;
    QTest::newRow("pen during a toolbar move")
        << "pen" << QStringList { "moving" } << "" << QRectF() << away << true << true;
    QTest::newRow("pen during a toolbar drag")
        << "pen" << QStringList { "dragging" } << "" << QRectF() << away << true << true;
    QTest::newRow("first run not done") << "cursor" << QStringList { "firstRun" } << "" << QRectF() << away << true
                                        << true;
    QTest::newRow("settings shown") << "cursor" << QStringList { "settings" } << "" << QRectF() << away << true << true;
    QTest::newRow("modal card") << "cursor" << QStringList { "modal" } << "" << QRectF() << away << true << true;

    QTest::newRow("on the toolbar's left edge")
        << "cursor" << none << "toolbarRect" << toolbar << QPointF(700, 40) << true << true;
    // The window takes exactly what the toolbar shows: a press just beside it is the application's.
    QTest::newRow("1 px left of the toolbar")
        << "cursor" << none << "toolbarRect" << toolbar << QPointF(699, 40) << true << false;
    QTest::newRow("6 px left of the toolbar")
        << "cursor" << none << "toolbarRect" << toolbar << QPointF(694, 40) << true << false;
    QTest::newRow("hidden toolbar takes nothing")
        << "cursor" << QStringList { "toolbarHidden" } << "toolbarRect" << toolbar << QPointF(900, 40) << true << false;
    QTest::newRow("toast") << "cursor" << none << "toastRect" << QRectF(100, 100, 50, 50) << QPointF(120, 120) << true
                           << true;
    // The strip only reveals the controls: title bars, tabs and panels below it keep their clicks.
    QTest::newRow("reveal strip") << "cursor" << none << "controlsRevealRect" << QRectF(0, 0, 1920, 28)
                                  << QPointF(1800, 5) << true << false;
    QTest::newRow("help button") << "cursor" << none << "helpButtonRect" << QRectF(10, 900, 40, 40) << QPointF(30, 930)
                                 << true << true;
    QTest::newRow("shortcut card") << "cursor" << none << "shortcutCardRect" << QRectF(10, 300, 300, 300)
                                   << QPointF(300, 590) << true << true;
    QTest::newRow("modal rect") << "cursor" << none << "modalRect" << QRectF(500, 500, 100, 100) << QPointF(550, 550)
                                << true << true;
    QTest::newRow("status chip bottom-right pixel")
        << "cursor" << none << "statusBarRect" << QRectF(20, 20, 100, 30) << QPointF(119, 49) << true << true;
    QTest::newRow("past the status chip's bottom-right pixel")
        << "cursor" << none << "statusBarRect" << QRectF(20, 20, 100, 30) << QPointF(120, 50) << true << false;
    QTest::newRow("status chip of width 0")
        << "cursor" << none << "statusBarRect" << QRectF(20, 20, 0, 30) << QPointF(20, 30) << true << false;

    // Before the heads-up window has reported its toolbar, the top centre of the control display stands in for it.
    QTest::newRow("default zone on the control display")
        << "cursor" << none << "" << QRectF() << QPointF(960, 140) << true << true;
    QTest::newRow("default zone edge") << "cursor" << none << "" << QRectF() << QPointF(656, 0) << true << true;
    QTest::newRow("below the default zone") << "cursor" << none << "" << QRectF() << QPointF(960, 147) << true << false;
    // A top panel keeps 40 px of the control display: the default place starts below it.
    QTest::newRow("default zone below a top panel")
        << "cursor" << QStringList { "topPanel" } << "" << QRectF() << QPointF(960, 180) << true << true;
    QTest::newRow("a top panel above the default zone")
        << "cursor" << QStringList { "topPanel" } << "" << QRectF() << QPointF(960, 20) << true << false;
    QTest::newRow("default zone on another display")
        << "cursor" << none << "" << QRectF() << QPointF(2880, 100) << true << false;
    QTest::newRow("no default zone once the toolbar was reported")
        << "cursor" << QStringList { "toolbarReportedThenHidden" } << "" << QRectF() << QPointF(960, 100) << true
        << false;
    // Controls hidden from the start publish the strip but never a toolbar: its place must not take clicks.
    QTest::newRow("no default zone once the reveal strip was published")
        << "cursor" << QStringList { "stripPublished" } << "" << QRectF() << QPointF(960, 100) << true << false;
}

void TestAppController::clickThroughDecision()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, flags);
    QFETCH(QString, rectName);
    QFETCH(QRectF, rect);
    QFETCH(QPointF, cursor);
    QFETCH(bool, overlayClickThrough);
    QFETCH(bool, hudTakesPress);

    Rig rig;
    AppController &c = *rig.controller;
    if (flags.contains("topPanel")) {
        rig.style.setWorkArea(QRect(0, 40, 1920, 1040));
        emit rig.displays.displaysChanged();
        QCOMPARE(c.controlWorkArea(), QRectF(0, 40, 1920, 1040));
    }
    rig.settings.setFirstRunDone(!flags.contains("firstRun"));
    c.setTool(tool);
    if (flags.contains("paused"))
        c.setOverlayEnabled(false);
    if (flags.contains("settings"))
        c.showSettings();
    if (flags.contains("modal"))
        c.setModalActive(true);
    if (flags.contains("moving"))
        c.beginToolbarMove();
    if (flags.contains("dragging"))
        c.beginToolbarDrag();
    if (flags.contains("toolbarHidden"))
        c.setToolbarVisible(false);
    if (flags.contains("toolbarReportedThenHidden")) {
        c.setToolbarRect(QRectF(700, 10, 500, 60));
        c.setToolbarRect(QRectF());
    }
    if (flags.contains("stripPublished"))
        c.setControlsRevealRect(QRectF(0, 0, 1920, 28));
    if (!rectName.isEmpty())
        QVERIFY(c.setProperty(rectName.toUtf8().constData(), rect));
    rig.pointer.moveTo(cursor);
    c.refreshClickThroughState();

    QCOMPARE(c.mousePosition(), cursor);
    QCOMPARE(rig.overlay.clickThrough(), overlayClickThrough);
    QCOMPARE(rig.hudTakesPressAt(cursor), hudTakesPress);
}

// The heads-up window's input region is the union of its controls, set as they are published, whatever the pointer
// does: a press there reaches the controls and a press beside them the application, with no poll in between.
void TestAppController::hudInputRegionIsWhatItShows()
{
    Rig rig;
    AppController &c = *rig.controller;
    rig.settings.setFirstRunDone(true);
    rig.hud.setPosition(0, 0);
    const QRectF toolbar(700.4, 10, 500, 60.5);
    const QRectF toast(800, 90, 200, 40);
    const QRectF help(20, 1000, 40, 40);
    c.setToolbarRect(toolbar);
    c.setToastRect(toast);
    c.setHelpButtonRect(help);
    c.setControlsRevealRect(QRectF(0, 0, 1920, 34));
    const QRegion shown = QRegion(toolbar.toAlignedRect()) + toast.toAlignedRect() + help.toAlignedRect();
    QCOMPARE(rig.overlay.windowInputRegion(QStringLiteral("hud")), shown);
    QCOMPARE(rig.style.inputRegion(&rig.hud), shown);
    QVERIFY(!rig.hudInteractive());

    // The pointer moving over the controls and away changes nothing of it.
    const int given = rig.style.inputRegionCount(&rig.hud);
    for (const QPointF &p : { QPointF(900, 40), QPointF(900, 400), QPointF(30, 1010), QPointF(5, 5) }) {
        rig.pointer.moveTo(p);
        c.pollCursor();
    }
    QCOMPARE(rig.style.inputRegionCount(&rig.hud), given);

    // A hidden toolbar takes nothing, at once; the rest stays.
    c.setToolbarVisible(false);
    QCOMPARE(rig.style.inputRegion(&rig.hud), QRegion(toast.toAlignedRect()) + help.toAlignedRect());
    c.setToolbarVisible(true);

    // States that lay a click catcher over the window take all of it, and give it back afterwards.
    c.showSettings();
    QVERIFY(rig.hudInteractive());
    c.hideSettings();
    QVERIFY(!rig.hudInteractive());
    QCOMPARE(rig.style.inputRegion(&rig.hud), shown);
}

// The strip takes no input; the poll tells the heads-up window when the pointer enters and leaves it.
void TestAppController::revealStripFollowsThePointer()
{
    Rig rig;
    AppController &c = *rig.controller;
    rig.settings.setFirstRunDone(true);
    c.setControlsRevealRect(QRectF(0, 0, 1920, 34));
    QSignalSpy changed(&c, &AppController::cursorInRevealStripChanged);
    const QList<QPair<QPointF, bool>> path { { QPointF(900, 400), false },
                                             { QPointF(900, 30), true },
                                             { QPointF(1500, 2), true },
                                             { QPointF(1500, 35), false },
                                             { QPointF(0, 0), true } };
    int expectedSignals = 0;
    bool inside = false;
    for (const auto &[point, expected] : path) {
        rig.pointer.moveTo(point);
        c.pollCursor();
        if (expected != inside)
            ++expectedSignals;
        inside = expected;
        QCOMPARE(c.cursorInRevealStrip(), expected);
        QCOMPARE(changed.count(), expectedSignals);
        QVERIFY(!rig.hudTakesPressAt(point));
    }
    // The strip goes during a screenshot: the flag with it.
    c.setControlsRevealRect(QRectF());
    QVERIFY(!c.cursorInRevealStrip());
}

void TestAppController::pressOnTheControlsKeepsThemUntilReleased_data()
{
    QTest::addColumn<bool>("pressOnControls");
    QTest::addColumn<bool>("arriveAndPressInOneTick");
    QTest::addColumn<bool>("pressAndLeaveInOneTick");
    QTest::addColumn<bool>("keptWhileHeldAway");

    QTest::newRow("pressed on the toolbar, then dragged off") << true << false << false << true;
    QTest::newRow("pressed and off the toolbar before a tick") << true << false << true << true;
    // The X server routes the press by the input region, whether or not a tick saw the pointer arrive.
    QTest::newRow("arrived on the toolbar and pressed before a tick") << true << true << false << true;
    QTest::newRow("pressed below, dragged over and off the toolbar") << false << false << false << false;
}

// A press on the controls keeps the keyboard with them until it is let go (a drag on the size track that strays
// off the pill is not cut off), but never widens where the window takes clicks: the next press beside the controls
// belongs to the application below, however soon it comes.
void TestAppController::pressOnTheControlsKeepsThemUntilReleased()
{
    QFETCH(bool, pressOnControls);
    QFETCH(bool, arriveAndPressInOneTick);
    QFETCH(bool, pressAndLeaveInOneTick);
    QFETCH(bool, keptWhileHeldAway);

    Rig rig;
    AppController &c = *rig.controller;
    rig.settings.setFirstRunDone(true);
    c.setToolbarRect(QRectF(700, 10, 500, 60));
    const QPointF onToolbar(900, 40);
    const QPointF away(900, 400);
    const QString returned = QStringLiteral("return");

    rig.pointer.moveTo(pressOnControls && !arriveAndPressInOneTick ? onToolbar : away);
    c.pollCursor();
    rig.style.clearKeyboardCalls();
    if (arriveAndPressInOneTick)
        rig.pointer.moveTo(onToolbar);
    rig.pointer.press(1);
    if (!pressAndLeaveInOneTick)
        c.pollCursor();
    if (!pressOnControls) {
        rig.pointer.moveTo(onToolbar);
        c.pollCursor();
        QCOMPARE(rig.style.keyboardCalls(), QStringList { QStringLiteral("remember") });
    }
    rig.pointer.moveTo(away);
    c.pollCursor();
    QCOMPARE(rig.style.keyboardCalls().contains(returned), !keptWhileHeldAway);
    QVERIFY(!rig.hudTakesPressAt(away));
    QVERIFY(rig.hudTakesPressAt(onToolbar));

    // Let go where nothing of the controls is: the next tick hands the keyboard back, without a move.
    rig.pointer.release(1);
    c.pollCursor();
    QCOMPARE(rig.style.keyboardCalls().count(returned), 1);
    QVERIFY(!rig.hudTakesPressAt(away));
}

void TestAppController::overlayStateTakesEffectAtOnce()
{
    Rig rig;
    AppController &c = *rig.controller;
    rig.settings.setFirstRunDone(true);
    c.setTool(QStringLiteral("pen"));
    c.pollCursor();
    QVERIFY(!rig.overlay.clickThrough());

    // With the pointer at rest: pausing lets the next click through, resuming takes it again.
    QSignalSpy moved(&c, &AppController::mousePositionChanged);
    bool clickThroughWhenAnnounced = false;
    connect(&c, &AppController::overlayEnabledChanged, this,
            [&] { clickThroughWhenAnnounced = rig.overlay.clickThrough(); });
    c.setOverlayEnabled(false);
    QVERIFY(rig.overlay.clickThrough());
    QVERIFY(clickThroughWhenAnnounced);
    c.setOverlayEnabled(true);
    QVERIFY(!rig.overlay.clickThrough());
    QVERIFY(!clickThroughWhenAnnounced);
    QCOMPARE(moved.count(), 0);

    // The pointer's last move seen while paused, the resume coming after it (a busy machine may hear of a move
    // before the hotkey sent ahead of it): the pen takes the pointer where it now rests.
    c.setOverlayEnabled(false);
    rig.pointer.moveTo(QPointF(1001, 800));
    c.pollCursor();
    QVERIFY(rig.overlay.clickThrough());
    c.toggleOverlay();
    c.pollCursor();
    QVERIFY(!rig.overlay.clickThrough());
}

void TestAppController::toolChangeAloneDecidesClickThrough_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("clickThrough");
    QTest::newRow("cursor to pen") << "cursor"
                                   << "pen" << false;
    QTest::newRow("pen to cursor") << "pen"
                                   << "cursor" << true;
    QTest::newRow("highlighter to spotlight") << "highlighter"
                                              << "spotlight" << true;
    QTest::newRow("spotlight to arrow") << "spotlight"
                                        << "arrow" << false;
    QTest::newRow("cursor to spotlight") << "cursor"
                                         << "spotlight" << true;
}

// Nothing else changes with the tool here (the toolbar stays shown, the pointer rests, no rectangle moves): the tool
// change alone must reach the overlay windows, at once.
void TestAppController::toolChangeAloneDecidesClickThrough()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, clickThrough);
    Rig rig;
    rig.settings.setFirstRunDone(true);
    rig.settings.setShowToolbarWhileDrawing(true);
    QWindow control;
    rig.overlay.registerWindow(LeftId, &control);
    AppController &c = *rig.controller;
    c.setTool(from);
    QCOMPARE(rig.style.clickThrough(&control), from == QLatin1String("cursor") || from == QLatin1String("spotlight"));
    QSignalSpy toolbar(&c, &AppController::toolbarVisibleChanged);

    c.setTool(to);
    QCOMPARE(toolbar.count(), 0);
    QCOMPARE(rig.style.clickThrough(&control), clickThrough);
    QCOMPARE(rig.overlay.clickThrough(), clickThrough);
}

// The heads-up window stays above through its transient link; the click-through refresh, run at every pointer
// movement, must not restack it (round trips to the X server, and a raise above an open dialog of ours would bury
// the dialog).
void TestAppController::clickThroughRefreshLeavesTheStackingAlone()
{
    Rig rig;
    rig.style.clearRaises();
    QWindow dialog;
    dialog.setModality(Qt::ApplicationModal);
    for (bool dialogOpen : { false, true }) {
        dialog.setVisible(dialogOpen);
        rig.pointer.moveTo(QPointF(1200, dialogOpen ? 700 : 600));
        rig.controller->pollCursor();
        rig.controller->refreshClickThroughState();
    }
    QVERIFY(rig.style.raises().isEmpty());
}

void TestAppController::clicksAreReportedOnlyForTheSpotlight()
{
    Rig rig;
    AppController &c = *rig.controller;
    QSignalSpy clicks(&c, &AppController::mouseClicked);
    const auto masks = [&] {
        QList<int> out;
        for (const auto &args : std::as_const(clicks))
            out << args.at(1).toInt();
        return out;
    };

    // A button held while switching to the spotlight is reported at the first tick.
    rig.pointer.press(PointerBackend::MiddleButton);
    c.pollCursor();
    c.setTool(QStringLiteral("spotlight"));
    c.pollCursor();
    QCOMPARE(masks(), QList<int>({ 4 }));
    QCOMPARE(clicks.first().at(0).toPointF(), QPointF(1000, 800));
    rig.pointer.setButtons(0);
    c.pollCursor();

    // Left pressed and held: once. Right added while left is held: once, with only the right bit.
    rig.pointer.press(PointerBackend::LeftButton);
    c.pollCursor();
    c.pollCursor();
    rig.pointer.press(PointerBackend::RightButton);
    c.pollCursor();
    QCOMPARE(masks(), QList<int>({ 4, 1, 2 }));

    // Both pressed between two ticks: one signal with both bits.
    rig.pointer.setButtons(0);
    c.pollCursor();
    rig.pointer.setButtons(PointerBackend::LeftButton | PointerBackend::RightButton);
    c.pollCursor();
    QCOMPARE(masks(), QList<int>({ 4, 1, 2, 3 }));

    // The pen reports nothing, whatever is pressed.
    rig.pointer.setButtons(0);
    c.setTool(QStringLiteral("pen"));
    c.pollCursor();
    rig.pointer.press(PointerBackend::LeftButton);
    c.pollCursor();
    QCOMPARE(clicks.count(), 4);
}

void TestAppController::pollFollowsTheActiveDisplay()
{
    Rig rig;
    AppController &c = *rig.controller;
    QCOMPARE(c.activeDisplayId(), LeftId);
    QSignalSpy active(&c, &AppController::activeDisplayIdChanged);
    rig.pointer.moveTo(QPointF(2500, 300));
    c.pollCursor();
    QCOMPARE(active.count(), 1);
    QCOMPARE(c.activeDisplayId(), RightId);
    rig.pointer.moveTo(QPointF(2600, 300));
    c.pollCursor();
    QCOMPARE(active.count(), 1);
}

namespace {

// Ticks until the poll has seen the pointer still long enough to sleep.
void pollUntilAsleep(AppController &c)
{
    for (int i = 0; i < AppController::StillTicksBeforeSleep && !c.cursorPollSleeping(); ++i)
        c.pollCursor();
}

}

void TestAppController::pollSleepsWhileThePointerIsStill()
{
    Rig rig(true, true);
    AppController &c = *rig.controller;
    rig.pointer.moveTo(QPointF(1100, 800));
    c.pollCursor();
    for (int i = 1; i < AppController::StillTicksBeforeSleep; ++i)
        c.pollCursor();
    QVERIFY(!c.cursorPollSleeping());
    QVERIFY(!rig.pointer.motionReports()); // a running poll needs no move reports
    c.pollCursor();
    QVERIFY(c.cursorPollSleeping());
    QVERIFY(rig.pointer.motionReports());

    // Asleep, nobody asks the server: the cursor position is the one last seen.
    const int queries = rig.pointer.positionQueries();
    QCOMPARE(c.cursorPos(), QPointF(1100, 800));
    QCOMPARE(rig.pointer.positionQueries(), queries);

    // A reported move wakes the poll and is followed at once.
    QSignalSpy moved(&c, &AppController::mousePositionChanged);
    rig.pointer.moveAndNotify(QPointF(1200, 500));
    QVERIFY(!c.cursorPollSleeping());
    QVERIFY(!rig.pointer.motionReports());
    QCOMPARE(moved.count(), 1);
    QCOMPARE(c.mousePosition(), QPointF(1200, 500));
    QCOMPARE(c.cursorPos(), QPointF(1200, 500));

    // Moving keeps it awake; it sleeps again once the pointer has rested.
    for (int i = 0; i < 3 * AppController::StillTicksBeforeSleep; ++i) {
        rig.pointer.moveTo(QPointF(1200 + i, 500));
        c.pollCursor();
        QVERIFY(!c.cursorPollSleeping());
    }
    pollUntilAsleep(c);
    QVERIFY(c.cursorPollSleeping());
}

void TestAppController::pollNeverSleepsWithoutActivityReports()
{
    Rig rig;
    AppController &c = *rig.controller;
    for (int i = 0; i < 3 * AppController::StillTicksBeforeSleep; ++i)
        c.pollCursor();
    QVERIFY(!c.cursorPollSleeping());
    QVERIFY(!rig.pointer.motionReports());
}

void TestAppController::moveAsTheReportsStartKeepsThePollAwake()
{
    Rig rig(true, true);
    AppController &c = *rig.controller;
    rig.pointer.moveTo(QPointF(1100, 800));
    c.pollCursor();
    rig.pointer.moveWhenReportsStart(QPointF(1500, 600));
    for (int i = 0; i < AppController::StillTicksBeforeSleep; ++i)
        c.pollCursor(); // the last tick tries to sleep
    // The move fell between the last tick and the first report: the poll stays awake and sees it.
    QVERIFY(!c.cursorPollSleeping());
    QVERIFY(!rig.pointer.motionReports());
    QSignalSpy moved(&c, &AppController::mousePositionChanged);
    c.pollCursor();
    QCOMPARE(moved.count(), 1);
    QCOMPARE(c.mousePosition(), QPointF(1500, 600));
}

void TestAppController::sleepingPollWaitsForReports()
{
    Rig rig(true, true);
    AppController &c = *rig.controller;
    c.pollCursor();
    QCOMPARE(c.cursorPollIntervalMs(), AppController::PollIntervalMs);
    pollUntilAsleep(c);
    QVERIFY(c.cursorPollSleeping());
    // Asleep, the poll does not look at all: nothing asks the server until a report comes.
    QCOMPARE(c.cursorPollIntervalMs(), 0);
    const int queries = rig.pointer.positionQueries();
    QCOMPARE(c.cursorPos(), QPointF(1000, 800));
    QCOMPARE(rig.pointer.positionQueries(), queries);

    // A click reported by the server wakes it: it looks at once and follows every refresh again.
    QSignalSpy clicks(&c, &AppController::mouseClicked);
    c.setTool(QStringLiteral("spotlight"));
    pollUntilAsleep(c);
    rig.pointer.click(PointerBackend::LeftButton);
    rig.pointer.notifyActivity();
    QVERIFY(!c.cursorPollSleeping());
    QCOMPARE(c.cursorPollIntervalMs(), AppController::PollIntervalMs);
    QVERIFY(rig.pointer.positionQueries() > queries);
    QCOMPARE(clicks.count(), 1);

    // A new display layout may have put the pointer elsewhere with no report: the poll wakes and finds it.
    pollUntilAsleep(c);
    QVERIFY(c.cursorPollSleeping());
    QSignalSpy moved(&c, &AppController::mousePositionChanged);
    rig.pointer.moveTo(QPointF(2500, 300));
    emit rig.displays.displaysChanged();
    QVERIFY(!c.cursorPollSleeping());
    QCOMPARE(c.cursorPollIntervalMs(), AppController::PollIntervalMs);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(c.mousePosition(), QPointF(2500, 300));
    QCOMPARE(c.activeDisplayId(), RightId);
}

void TestAppController::toolbarMoveKeepsThePollAwake()
{
    Rig rig(true, true);
    AppController &c = *rig.controller;
    pollUntilAsleep(c);
    QVERIFY(c.cursorPollSleeping());
    c.beginToolbarMove();
    QVERIFY(!c.cursorPollSleeping());
    for (int i = 0; i < 3 * AppController::StillTicksBeforeSleep; ++i)
        c.pollCursor();
    QVERIFY(!c.cursorPollSleeping());
    c.endToolbarMove();
    pollUntilAsleep(c);
    QVERIFY(c.cursorPollSleeping());
}

void TestAppController::clicksBetweenTicks_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("heldAtLastTick");
    QTest::addColumn<int>("heldNow");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("reported");
    QTest::newRow("left clicked between ticks") << "spotlight" << 0 << 0 << 1 << 1;
    QTest::newRow("right clicked between ticks") << "spotlight" << 0 << 0 << 2 << 2;
    QTest::newRow("left clicked while right goes down") << "spotlight" << 0 << 2 << 1 << 3;
    QTest::newRow("held at the last tick, its late click is not a second one") << "spotlight" << 1 << 0 << 1 << 0;
    QTest::newRow("held now, its click is the same press") << "spotlight" << 0 << 1 << 1 << 1;
    QTest::newRow("the pen reports no click") << "pen" << 0 << 0 << 1 << 0;
}

void TestAppController::clicksBetweenTicks()
{
    QFETCH(QString, tool);
    QFETCH(int, heldAtLastTick);
    QFETCH(int, heldNow);
    QFETCH(int, clicked);
    QFETCH(int, reported);

    Rig rig(true, true);
    AppController &c = *rig.controller;
    c.setTool(tool);
    rig.pointer.setButtons(heldAtLastTick);
    c.pollCursor();
    QSignalSpy clicks(&c, &AppController::mouseClicked);
    rig.pointer.setButtons(heldNow);
    rig.pointer.click(clicked);
    c.pollCursor();
    QCOMPARE(clicks.count(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(clicks.first().at(1).toInt(), reported);
    // A click is reported once.
    c.pollCursor();
    QCOMPARE(clicks.count(), reported ? 1 : 0);
}

void TestAppController::toolbarMoveEndsOnAnotherDisplay_data()
{
    QTest::addColumn<bool>("drag");
    QTest::addColumn<bool>("rightEnabled");
    QTest::addColumn<QPointF>("drop");
    QTest::addColumn<bool>("changed");
    QTest::newRow("move to an enabled display") << false << true << QPointF(2500, 500) << true;
    QTest::newRow("drag to an enabled display") << true << true << QPointF(2500, 500) << true;
    QTest::newRow("move to a disabled display") << false << false << QPointF(2500, 500) << false;
    QTest::newRow("move back onto the control display") << false << true << QPointF(400, 500) << false;
    QTest::newRow("move off every display") << false << true << QPointF(500, 5000) << false;
}

void TestAppController::toolbarMoveEndsOnAnotherDisplay()
{
    QFETCH(bool, drag);
    QFETCH(bool, rightEnabled);
    QFETCH(QPointF, drop);
    QFETCH(bool, changed);

    Rig rig;
    AppController &c = *rig.controller;
    if (!rightEnabled)
        rig.displays.setDisplayEnabled(RightId, false);
    QCOMPARE(rig.displays.controlDisplayId(), LeftId);

    rig.pointer.moveTo(QPointF(500, 500));
    drag ? c.beginToolbarDrag() : c.beginToolbarMove();
    QCOMPARE(drag ? c.toolbarDragging() : c.toolbarMoving(), true);
    QCOMPARE(c.toolbarDragTargetDisplayId(), LeftId);
    QVERIFY(c.toolbarDragTargetEnabled());

    // The poll follows the target on every tick.
    rig.pointer.moveTo(drop);
    c.pollCursor();
    const QString expectedTarget = drop.y() > 1080 ? QString() : (drop.x() >= 1920 ? RightId : LeftId);
    QCOMPARE(c.toolbarDragTargetDisplayId(), expectedTarget);
    QCOMPARE(c.toolbarDragTargetEnabled(), !expectedTarget.isEmpty() && (expectedTarget == LeftId || rightEnabled));

    QSignalSpy control(&rig.displays, &DisplayManager::controlDisplayIdChanged);
    const bool result = drag ? c.endToolbarDrag() : c.endToolbarMove();
    QCOMPARE(result, changed);
    QCOMPARE(rig.displays.controlDisplayId(), changed ? RightId : LeftId);
    QCOMPARE(control.count(), changed ? 1 : 0);
    QVERIFY(!c.toolbarMoving());
    QVERIFY(!c.toolbarDragging());
    QCOMPARE(c.toolbarDragTargetDisplayId(), QString());
    QVERIFY(!c.toolbarDragTargetEnabled());
}

void TestAppController::toolbarMoveKeepsOverlayClickThroughMeanwhile()
{
    Rig rig;
    AppController &c = *rig.controller;
    rig.settings.setFirstRunDone(true);
    c.setTool(QStringLiteral("pen"));
    QVERIFY(!rig.overlay.clickThrough());
    c.beginToolbarMove();
    QVERIFY(rig.overlay.clickThrough());
    QVERIFY(rig.hudInteractive());
    c.endToolbarMove();
    QVERIFY(!rig.overlay.clickThrough());
    QVERIFY(!rig.hudInteractive());
}

void TestAppController::toolbarCallsOutOfOrderAreIgnored()
{
    Rig rig;
    AppController &c = *rig.controller;
    QSignalSpy target(&c, &AppController::toolbarDragTargetDisplayIdChanged);
    QSignalSpy dragPos(&c, &AppController::dragCursorPosChanged);
    QVERIFY(!c.endToolbarMove());
    QVERIFY(!c.endToolbarDrag());
    c.updateToolbarDrag(QPointF(2500, 500));
    c.updateToolbarMove(QPointF(2500, 500));
    QCOMPARE(target.count(), 0);
    QCOMPARE(dragPos.count(), 0);

    QSignalSpy moving(&c, &AppController::toolbarMovingChanged);
    c.beginToolbarMove();
    c.beginToolbarMove();
    QCOMPARE(moving.count(), 1);

    // updateToolbarMove follows the live cursor whatever it is given.
    rig.pointer.moveTo(QPointF(2500, 500));
    c.updateToolbarMove(QPointF(10, 10));
    QCOMPARE(c.toolbarDragTargetDisplayId(), RightId);

    QSignalSpy visual(&c, &AppController::toolbarMoveVisualRectChanged);
    c.updateToolbarMoveVisual(QPointF(5, 6), QSizeF(70, 80));
    c.updateToolbarMoveVisual(QPointF(5, 6), QSizeF(70, 80));
    QCOMPARE(visual.count(), 1);
    QCOMPARE(c.toolbarMoveVisualRect(), QRectF(5, 6, 70, 80));
}

void TestAppController::dragWithNullPointUsesTheLiveCursor()
{
    Rig rig;
    AppController &c = *rig.controller;
    c.beginToolbarMove();
    rig.pointer.moveTo(QPointF(2100, 40));
    c.updateToolbarDrag(QPointF(0, 0));
    QCOMPARE(c.dragCursorPos(), QPointF(2100, 40));
    QCOMPARE(c.toolbarDragTargetDisplayId(), RightId);
    c.updateToolbarDrag(QPointF(300, 40));
    QCOMPARE(c.dragCursorPos(), QPointF(300, 40));
    QCOMPARE(c.toolbarDragTargetDisplayId(), LeftId);
}

void TestAppController::deviceRect_data()
{
    QTest::addColumn<QRectF>("logical");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("ratio 1.5") << QRectF(10.25, 20.5, 100, 50) << 1.5 << QRect(15, 31, 150, 75);
    QTest::newRow("ratio 1") << QRectF(3, 4, 5, 6) << 1.0 << QRect(3, 4, 5, 6);
    QTest::newRow("halves away from zero") << QRectF(-0.5, 0.5, 2.5, 1.25) << 1.0 << QRect(-1, 1, 3, 1);
    QTest::newRow("ratio 2") << QRectF(0.25, 0.75, 10.3, 10.2) << 2.0 << QRect(1, 2, 21, 20);
}

void TestAppController::deviceRect()
{
    QFETCH(QRectF, logical);
    QFETCH(qreal, ratio);
    QFETCH(QRect, expected);
    QCOMPARE(AppController::deviceRectFor(logical.x(), logical.y(), logical.width(), logical.height(), ratio),
             expected);
}

void TestAppController::captureWithoutService()
{
    Rig rig(false);
    AppController &c = *rig.controller;
    QSignalSpy status(&c, &AppController::captureStatusChanged);
    c.captureFullScreen();
    c.captureFullScreen();
    QCOMPARE(status.count(), 2); // every attempt is announced
    QCOMPARE(c.captureStatus(), QStringLiteral("Capture is not available."));
    QCOMPARE(c.captureLastPath(), QString());
    QVERIFY(!c.captureInProgress());
    QVERIFY(c.toolbarVisible());

    // A commit without a service only restores what the selection hid.
    c.captureRegion();
    QVERIFY(!c.overlayEnabled());
    c.commitRegionCapture(0, 0, 10, 10);
    QVERIFY(c.overlayEnabled());
    QVERIFY(c.toolbarVisible());
    QVERIFY(!c.regionSelecting());
    QVERIFY(!c.captureInProgress());
    QCOMPARE(status.count(), 2);
    QVERIFY(!c.webpSupported());
}

void TestAppController::fullScreenCaptureHidesAndRestores_data()
{
    QTest::addColumn<bool>("toolbarShown");
    QTest::newRow("toolbar shown") << true;
    QTest::newRow("toolbar hidden") << false;
}

void TestAppController::fullScreenCaptureHidesAndRestores()
{
    QFETCH(bool, toolbarShown);
    Rig rig;
    AppController &c = *rig.controller;
    c.setToolbarVisible(toolbarShown);
    QWindow hudWindow;
    hudWindow.show();
    excludeWindowFromCapture(&hudWindow);

    QSignalSpy status(&c, &AppController::captureStatusChanged);
    QSignalSpy progress(&c, &AppController::captureInProgressChanged);
    c.captureFullScreen();
    QVERIFY(c.captureInProgress());
    QVERIFY(!c.toolbarVisible());
    QVERIFY(!hudWindow.isVisible()); // hidden for the whole delay and the grab

    // A second request while the first is under way is ignored.
    c.captureFullScreen();
    QVERIFY(status.wait(5000));
    QTest::qWait(3 * AppController::CaptureDelayMs);
    QCOMPARE(status.count(), 1);
    QCOMPARE(progress.count(), 2);
    QVERIFY(!c.captureInProgress());
    QCOMPARE(c.toolbarVisible(), toolbarShown);
    QVERIFY(hudWindow.isVisible());
    // Success is exactly "Capture saved" with the file's path; any failure leaves the path empty.
    if (c.captureStatus() == QLatin1String("Capture saved"))
        QVERIFY(!c.captureLastPath().isEmpty());
    else
        QCOMPARE(c.captureLastPath(), QString());
    QVERIFY(!c.captureStatus().isEmpty());
}

void TestAppController::regionSelectionAndCancel()
{
    Rig rig;
    AppController &c = *rig.controller;
    rig.settings.setFirstRunDone(true);
    QStringList order;
    connect(&c, &AppController::regionSelectingChanged, this, [&] { order << "selecting"; });
    connect(&c, &AppController::regionCaptureRequested, this, [&] {
        order << "requested";
        // The whole heads-up window takes the mouse before the selection shows, so its first press is ours.
        QVERIFY(rig.hudInteractive());
    });

    c.captureRegion();
    QCOMPARE(order, QStringList({ "selecting", "requested" }));
    QVERIFY(c.regionSelecting());
    QVERIFY(!c.overlayEnabled());
    QVERIFY(!c.toolbarVisible());

    c.cancelRegionCapture();
    QVERIFY(!c.regionSelecting());
    QVERIFY(c.overlayEnabled());
    QVERIFY(c.toolbarVisible());
    QVERIFY(!rig.hudInteractive());

    // A selection started while paused leaves the overlay paused.
    c.setOverlayEnabled(false);
    c.captureRegion();
    c.cancelRegionCapture();
    QVERIFY(!c.overlayEnabled());
    QVERIFY(c.toolbarVisible());
}

void TestAppController::regionCommitRestoresAfterTheGrab()
{
    Rig rig;
    AppController &c = *rig.controller;
    c.captureRegion();
    QSignalSpy status(&c, &AppController::captureStatusChanged);
    c.commitRegionCapture(10.25, 20.5, 100, 50);
    QVERIFY(!c.regionSelecting());
    QVERIFY(c.captureInProgress());
    QVERIFY(!c.overlayEnabled()); // still paused during the grab
    QVERIFY(!c.toolbarVisible());

    QVERIFY(status.wait(5000));
    QVERIFY(!c.captureInProgress());
    QVERIFY(c.overlayEnabled());
    QVERIFY(c.toolbarVisible());
}

// The capture waits for the compositing manager to repaint where the controls were: the controller names that place
// while the controls are still on the screen, and names none when no control shows.
void TestAppController::shownControlsAreReadBeforeTheyHide_data()
{
    QTest::addColumn<bool>("region");
    QTest::addColumn<QString>("controlDisplay");
    QTest::addColumn<bool>("toolbarShown");
    QTest::addColumn<QRectF>("toolbar");
    QTest::addColumn<bool>("hudShown");
    QTest::addColumn<QRect>("expected");

    const QRectF bar(700.5, 12, 420, 48);
    const QRectF rightBar = bar.translated(1920, 0);
    QTest::newRow("whole, toolbar shown") << false << LeftId << true << bar << true << QRect(701, 12, 420, 48);
    QTest::newRow("whole, toolbar on the right control display")
        << false << RightId << true << rightBar << true << QRect(701, 12, 420, 48);
    QTest::newRow("whole, toolbar off the captured display") << false << LeftId << true << rightBar << true << QRect();
    QTest::newRow("whole, toolbar hidden") << false << LeftId << false << bar << true << QRect();
    QTest::newRow("whole, toolbar slid away") << false << LeftId << true << QRectF() << true << QRect();
    QTest::newRow("whole, heads-up window hidden") << false << LeftId << true << bar << false << QRect();
    QTest::newRow("region, selection frame") << true << LeftId << true << bar << true << QRect(10, 21, 100, 8);
    QTest::newRow("region, thin selection") << true << LeftId << true << bar << true << QRect(10, 21, 100, 3);
}

void TestAppController::shownControlsAreReadBeforeTheyHide()
{
    QFETCH(bool, region);
    QFETCH(QString, controlDisplay);
    QFETCH(bool, toolbarShown);
    QFETCH(QRectF, toolbar);
    QFETCH(bool, hudShown);
    QFETCH(QRect, expected);
    Rig rig;
    rig.displays.setControlDisplay(controlDisplay);
    AppController &c = *rig.controller;
    QWindow hudWindow;
    hudWindow.setGeometry(QRect(0, 0, 3840, 1080));
    if (hudShown)
        hudWindow.show();
    excludeWindowFromCapture(&hudWindow);
    c.setToolbarVisible(toolbarShown);
    c.setToolbarRect(toolbar);
    rig.capture.shownNow = [&] { return hudWindow.isVisible() && (region || c.toolbarVisible()); };

    QSignalSpy status(&c, &AppController::captureStatusChanged);
    if (region) {
        c.captureRegion();
        QVERIFY(rig.capture.samples.isEmpty());
        c.commitRegionCapture(10.25, 20.5, 100, expected.height() < 8 ? 3 : 50);
    } else {
        c.captureFullScreen();
    }
    if (expected.isEmpty()) {
        QVERIFY(rig.capture.samples.isEmpty());
    } else {
        QCOMPARE(rig.capture.samples.size(), 1);
        const auto sample = rig.capture.samples.first();
        QCOMPARE(sample.area, expected);
        QVERIFY(sample.stillShown);
        QVERIFY(sample.screen);
        QCOMPARE(DisplayManager::displayIdFor(sample.screen), controlDisplay);
    }
    QVERIFY(status.wait(5000));

    // A region committed without a selection on the screen names nothing.
    rig.capture.samples.clear();
    c.commitRegionCapture(10, 20, 100, 50);
    QVERIFY(rig.capture.samples.isEmpty());
    QVERIFY(status.wait(5000));
}

void TestAppController::requestsDuringASelectionAreIgnored()
{
    Rig rig;
    AppController &c = *rig.controller;
    c.captureRegion();
    QSignalSpy requested(&c, &AppController::regionCaptureRequested);
    c.captureRegion(); // would otherwise record the paused overlay and hidden toolbar as the state to restore
    c.captureFullScreen();
    QCOMPARE(requested.count(), 0);
    QVERIFY(!c.captureInProgress());
    c.cancelRegionCapture();
    QVERIFY(c.overlayEnabled());
    QVERIFY(c.toolbarVisible());
}

void TestAppController::regionSelectionWithClearOnPause()
{
    Rig rig;
    rig.settings.setClearOnPause(true);
    rig.drawStroke();
    rig.controller->captureRegion();
    QCOMPARE(rig.drawing.strokeList().size(), 0);
    rig.controller->cancelRegionCapture();
    QCOMPARE(rig.drawing.strokeList().size(), 0);
    rig.drawing.undoLastStroke();
    QCOMPARE(rig.drawing.strokeList().size(), 1);
}

void TestAppController::annotationImageRule_data()
{
    QTest::addColumn<bool>("overlayOn");
    QTest::addColumn<bool>("includeAnnotations");
    QTest::addColumn<bool>("controlWindowShown");
    QTest::addColumn<bool>("expectImage");
    QTest::newRow("overlay on: strokes already on screen") << true << true << false << false;
    QTest::newRow("overlay paused, setting on") << false << true << false << true;
    QTest::newRow("overlay paused, setting off") << false << false << false << false;
    QTest::newRow("overlay on, setting off") << true << false << false << false;
    // The shown control window paints the strokes into the grab itself: composing them again would double them.
    QTest::newRow("overlay paused, control window shown") << false << true << true << false;
}

void TestAppController::annotationImageRule()
{
    QFETCH(bool, overlayOn);
    QFETCH(bool, includeAnnotations);
    QFETCH(bool, controlWindowShown);
    QFETCH(bool, expectImage);
    Rig rig;
    QWindow controlWindow;
    rig.overlay.registerWindow(LeftId, &controlWindow);
    if (controlWindowShown)
        controlWindow.show();
    rig.settings.setCaptureIncludeAnnotations(includeAnnotations);
    rig.controller->setOverlayEnabled(overlayOn);
    QScreen *screen = rig.controller->controlScreen();
    QVERIFY(screen);
    QCOMPARE(DisplayManager::displayIdFor(screen), LeftId);
    const QImage image = rig.controller->annotationImageFor(screen);
    QCOMPARE(!image.isNull(), expectImage);
    if (expectImage)
        QCOMPARE(image.size(), QSize(1920, 1080));
    QVERIFY(rig.controller->annotationImageFor(nullptr).isNull());

    // After the control display moved, captures follow it.
    rig.displays.setControlDisplay(RightId);
    QCOMPARE(DisplayManager::displayIdFor(rig.controller->controlScreen()), RightId);
}

void TestAppController::recordingCommandsBehindTheSwitch()
{
    Rig rig;
    AppController &c = *rig.controller;
    QSignalSpy state(&c, &AppController::recordingStateChanged);
    QTest::ignoreMessage(QtInfoMsg, "Recording is disabled for this build/channel.");
    c.startRecording();
    c.pauseResumeRecording();
    c.stopRecording();
    QCOMPARE(state.count(), 0);
    QCOMPARE(c.recordingState(), 0);

    // Without a recording service the commands do nothing, silently.
    qputenv("QUORVEL_ENABLE_RECORDING", "1");
    AppController bare(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FakePointer().backend());
    bare.startRecording();
    bare.stopRecording();
    QCOMPARE(bare.recordingState(), 0);
    QCOMPARE(bare.recordingElapsed(), 0);
}

void TestAppController::recordingSignalsAreReannounced()
{
    Rig rig;
    QSignalSpy state(rig.controller.get(), &AppController::recordingStateChanged);
    QSignalSpy elapsed(rig.controller.get(), &AppController::recordingElapsedChanged);
    emit rig.recording.stateChanged(RecordingManager::Recording);
    emit rig.recording.elapsedSecondsChanged(3);
    emit rig.recording.elapsedSecondsChanged(4);
    QCOMPARE(state.count(), 1);
    QCOMPARE(elapsed.count(), 2);
}

void TestAppController::recordingFinishedOpensTheFolder_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("openFolder");
    QTest::addColumn<QStringList>("expected");
    const QString video = QStringLiteral("/tmp/videos/Quorvel-20260101-101010.mp4");
    QTest::newRow("saved, folder opened")
        << true << video << true << QStringList { "saved " + video, "paused", "open /tmp/videos" };
    QTest::newRow("saved, setting off") << true << video << false << QStringList { "saved " + video };
    QTest::newRow("failed") << false << QString() << true << QStringList();
    QTest::newRow("success without path") << true << QString() << true << QStringList();
}

void TestAppController::recordingFinishedOpensTheFolder()
{
    QFETCH(bool, success);
    QFETCH(QString, path);
    QFETCH(bool, openFolder);
    QFETCH(QStringList, expected);
    Rig rig;
    rig.settings.setRecordOpenFolderAfterStop(openFolder);
    connect(rig.controller.get(), &AppController::recordingSaved, this,
            [this](const QString &saved) { m_events << "saved " + saved; });
    connect(rig.controller.get(), &AppController::overlayEnabledChanged, this, [&] {
        if (!rig.controller->overlayEnabled())
            m_events << "paused";
    });
    emit rig.recording.finished(success, path);
    QCOMPARE(m_events, expected);
}

void TestAppController::chooseSaveFolder()
{
    Rig rig;
    AppController &c = *rig.controller;
    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    rig.settings.setCaptureSaveFolder(QString());

    QString title;
    QString startFolder;
    bool onTop = false;
    answerNextDialog<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        startFolder = dialog->directory().absolutePath();
        onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        dialog->reject();
    });
    c.chooseSaveFolder();
    QCOMPARE(title, QStringLiteral("Choose Save Folder"));
    QCOMPARE(startFolder, QDir::home().absolutePath());
    QVERIFY(onTop);
    QCOMPARE(rig.settings.captureSaveFolder(), QString()); // cancelled: unchanged

    answerNextDialog<QFileDialog>([&](QFileDialog *dialog) {
        dialog->setDirectory(chosen.path());
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept is protected
    });
    c.chooseSaveFolder();
    QCOMPARE(QDir(rig.settings.captureSaveFolder()).absolutePath(), QDir(chosen.path()).absolutePath());

    answerNextDialog<QFileDialog>([&](QFileDialog *dialog) {
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    c.chooseSaveFolder();
    QCOMPARE(startFolder, QDir(chosen.path()).absolutePath());
}

int main(int argc, char *argv[])
{
    // Two screens side by side on the offscreen platform, so moves between displays can be tested.
    QTemporaryDir dir;
    if (!TestSupport::useTwoOffscreenScreens(dir))
        return 2;

    QApplication app(argc, argv);
    TestAppController test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appcontroller.moc"
