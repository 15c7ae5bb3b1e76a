// The windows over the displays: where the control, heads-up and secondary windows go as the displays, the
// control display, the overlay switch and a toolbar drag change, and how they go at quit.
#include "appcontroller.h"
#include "appservices.h"
#include "capturemanager.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "fakecompositorwatcher.h"
#include "fakepointer.h"
#include "fakewindowstyle.h"
#include "overlaymanager.h"
#include "overlaywindowmanager.h"
#include "platform/windowstylebackend.h"
#include "recordingmanager.h"
#include "settingsmanager.h"
#include "testsupport.h"
#include "traymanager.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

const QString LeftId = QStringLiteral("nm_LEFT_0x0");
const QString RightId = QStringLiteral("nm_RIGHT_1920x0");
const QRect LeftGeometry(0, 0, 1920, 1080);
const QRect RightGeometry(1920, 0, 1920, 1080);
const QRect DesktopGeometry(0, 0, 3840, 1080);

// The program's objects as start-up wires them, with fakes for the pointer and the window styles, and the real
// root document loaded into the engine.
struct Rig {
    explicit Rig(bool compositorRunning = true)
    {
        pointer.moveTo(QPointF(100, 100));
        controller = std::make_unique<AppController>(&settings, &overlay, &drawing, &capture, &tray, &displays,
                                                     &recording, pointer.backend());
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("appController"), controller.get());
        context->setContextProperty(QStringLiteral("settingsManager"), &settings);
        context->setContextProperty(QStringLiteral("displayManager"), &displays);
        context->setContextProperty(QStringLiteral("drawingModel"), &drawing);
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/Main.qml")));
        mainWindow = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        auto watcher = std::make_unique<FakeCompositorWatcher>(compositorRunning);
        compositor = watcher.get();
        manager = std::make_unique<OverlayWindowManager>(&displays, &overlay, controller.get(), &engine, mainWindow,
                                                         nullptr, std::move(watcher));
    }

    ~Rig() { manager.reset(); }

    QStringList secondaryIds() const { return manager->secondaryDisplayIds(); }

    SettingsManager settings;
    FakeWindowStyle style;
    OverlayManager overlay { style.backend() };
    DrawingModel drawing;
    CaptureManager capture { &settings };
    TrayManager tray;
    DisplayManager displays { &settings };
    RecordingManager recording { &settings };
    FakePointer pointer;
    std::unique_ptr<AppController> controller;
    QQmlApplicationEngine engine;
    QQuickWindow *mainWindow = nullptr;
    FakeCompositorWatcher *compositor = nullptr; // owned by the manager
    std::unique_ptr<OverlayWindowManager> manager;
};

}

class TestOverlayWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }
    void init() { TestSupport::clearStore(); }

    void placesEveryWindowAtStart()
    {
        Rig rig;
        QVERIFY(rig.mainWindow);
        QCOMPARE(rig.displays.controlDisplayId(), LeftId);

        QCOMPARE(rig.mainWindow->geometry(), LeftGeometry);
        QVERIFY(rig.mainWindow->isVisible());
        QCOMPARE(rig.overlay.window(LeftId), rig.mainWindow);
        QCOMPARE(rig.manager->controlWindowId(), LeftId);

        QQuickWindow *hud = rig.manager->hudWindow();
        QVERIFY(hud);
        QCOMPARE(hud->geometry(), LeftGeometry);
        QVERIFY(hud->isVisible());
        QCOMPARE(rig.overlay.window(QStringLiteral("hud")), hud);
        QTRY_VERIFY(isWindowExcludedFromCapture(hud));
        QVERIFY(!isWindowExcludedFromCapture(rig.mainWindow));

        QCOMPARE(rig.secondaryIds(), QStringList { RightId });
        QQuickWindow *secondary = rig.manager->secondaryWindow(RightId);
        QCOMPARE(secondary->property("displayId").toString(), RightId);
        QCOMPARE(secondary->geometry(), RightGeometry);
        QVERIFY(secondary->isVisible());
        QCOMPARE(rig.overlay.window(RightId), secondary);
        QVERIFY(secondary->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(secondary->flags() & Qt::FramelessWindowHint);

        // Started as the program starts, every overlay window draws back to front with no depth or stencil buffer
        // to keep and clear at every frame. (The offscreen platform leaves the surface format unset where OpenGL
        // on a display gets none.)
        for (QQuickWindow *window : { rig.mainWindow, secondary, hud }) {
            QVERIFY(window->requestedFormat().depthBufferSize() <= 0);
            QVERIFY(window->requestedFormat().stencilBufferSize() <= 0);
            QVERIFY(!window->graphicsConfiguration().isDepthBufferEnabledFor2D());
        }
    }

    // The new control display's secondary window goes before the control window moves there, and the former
    // control display, still enabled, gets a secondary window of its own.
    void followsTheControlDisplay()
    {
        Rig rig;
        QPointer<QQuickWindow> oldSecondary = rig.manager->secondaryWindow(RightId);
        QQuickWindow *hud = rig.manager->hudWindow();

        rig.displays.setControlDisplay(RightId);
        QCOMPARE(rig.displays.controlDisplayId(), RightId);

        QCOMPARE(rig.mainWindow->geometry(), RightGeometry);
        QCOMPARE(rig.overlay.window(RightId), rig.mainWindow);
        QCOMPARE(rig.manager->controlWindowId(), RightId);
        QCOMPARE(rig.manager->hudWindow(), hud);
        QCOMPARE(hud->geometry(), RightGeometry);

        QCOMPARE(rig.secondaryIds(), QStringList { LeftId });
        QQuickWindow *newSecondary = rig.manager->secondaryWindow(LeftId);
        QCOMPARE(newSecondary->geometry(), LeftGeometry);
        QCOMPARE(newSecondary->property("displayId").toString(), LeftId);
        QCOMPARE(rig.overlay.window(LeftId), newSecondary);
        QTRY_VERIFY(oldSecondary.isNull());

        rig.displays.setControlDisplay(LeftId);
        QCOMPARE(rig.mainWindow->geometry(), LeftGeometry);
        QCOMPARE(hud->geometry(), LeftGeometry);
        QCOMPARE(rig.secondaryIds(), QStringList { RightId });
        QCOMPARE(rig.overlay.window(LeftId), rig.mainWindow);
    }

    void disablingADisplayRemovesItsWindow()
    {
        Rig rig;
        QPointer<QQuickWindow> secondary = rig.manager->secondaryWindow(RightId);
        rig.displays.setDisplayEnabled(RightId, false);
        QVERIFY(rig.secondaryIds().isEmpty());
        QVERIFY(!rig.overlay.window(RightId));
        QTRY_VERIFY(secondary.isNull());

        rig.displays.setDisplayEnabled(RightId, true);
        QCOMPARE(rig.secondaryIds(), QStringList { RightId });
        QVERIFY(rig.manager->secondaryWindow(RightId)->isVisible());
    }

    void pausingHidesOnlyTheSecondaryWindows()
    {
        Rig rig;
        QQuickWindow *secondary = rig.manager->secondaryWindow(RightId);
        rig.controller->setOverlayEnabled(false);
        QVERIFY(!secondary->isVisible());
        QVERIFY(rig.mainWindow->isVisible());
        QVERIFY(rig.manager->hudWindow()->isVisible());

        rig.controller->setOverlayEnabled(true);
        QVERIFY(secondary->isVisible());
    }

    // Over a disabled display the drag brings up a window as its drop preview, for the drag only; meanwhile the
    // control window spans the whole desktop and the heads-up window stays on its display.
    void toolbarDragOverADisabledDisplay()
    {
        Rig rig;
        rig.displays.setDisplayEnabled(RightId, false);
        QVERIFY(rig.secondaryIds().isEmpty());

        rig.controller->beginToolbarDrag();
        QCOMPARE(rig.mainWindow->geometry(), DesktopGeometry);
        QCOMPARE(rig.manager->hudWindow()->geometry(), LeftGeometry);

        rig.pointer.moveTo(QPointF(2500, 500));
        rig.controller->updateToolbarDrag(QPointF(2500, 500));
        QCOMPARE(rig.controller->toolbarDragTargetDisplayId(), RightId);
        QCOMPARE(rig.secondaryIds(), QStringList { RightId });
        QCOMPARE(rig.manager->secondaryWindow(RightId)->geometry(), RightGeometry);

        rig.pointer.moveTo(QPointF(500, 500));
        rig.controller->updateToolbarDrag(QPointF(500, 500));
        QVERIFY(rig.secondaryIds().isEmpty());

        rig.pointer.moveTo(QPointF(2500, 500));
        rig.controller->updateToolbarDrag(QPointF(2500, 500));
        QCOMPARE(rig.secondaryIds(), QStringList { RightId });
        rig.controller->endToolbarDrag();
        QCOMPARE(rig.displays.controlDisplayId(), LeftId);
        QVERIFY(rig.secondaryIds().isEmpty());
        QCOMPARE(rig.mainWindow->geometry(), LeftGeometry);
    }

    void quitHidesEveryWindowAndDestructionUnregisters()
    {
        Rig rig;
        QQuickWindow *hud = rig.manager->hudWindow();
        QQuickWindow *secondary = rig.manager->secondaryWindow(RightId);
        rig.manager->hideAllWindows();
        QVERIFY(!rig.mainWindow->isVisible());
        QVERIFY(!hud->isVisible());
        QVERIFY(!secondary->isVisible());

        QPointer<QQuickWindow> hudGuard = hud;
        QPointer<QQuickWindow> secondaryGuard = secondary;
        rig.manager.reset();
        QVERIFY(!rig.overlay.window(QStringLiteral("hud")));
        QVERIFY(!rig.overlay.window(LeftId));
        QVERIFY(!rig.overlay.window(RightId));
        QVERIFY(secondaryGuard.isNull());
        QVERIFY(hudGuard.isNull());
        QVERIFY(rig.mainWindow); // the root window belongs to the engine
    }

    // Under a window manager only a transient link keeps the heads-up window above the control window; the link is
    // made before the first show and again each time the control window comes back (the manager drops it).
    void hudIsKeptAboveTheControlWindow()
    {
        Rig rig;
        QQuickWindow *hud = rig.manager->hudWindow();
        QCOMPARE(hud->transientParent(), rig.mainWindow);
        const QPair<const QWindow *, const QWindow *> link { hud, rig.mainWindow };
        QCOMPARE(rig.style.keptAbove(), QList({ link }));

        rig.mainWindow->hide();
        rig.mainWindow->show();
        QCOMPARE(rig.style.keptAbove(), QList({ link, link }));
    }

    // None of the windows takes the keyboard when it is shown, whatever shows it.
    void everyWindowShowsWithoutTakingTheKeyboard()
    {
        Rig rig;
        QList<QWindow *> windows { rig.mainWindow, rig.manager->hudWindow(), rig.manager->secondaryWindow(RightId) };
        for (QWindow *window : std::as_const(windows)) {
            QVERIFY(window);
            QVERIFY2(window->property("_q_showWithoutActivating").toBool(), qPrintable(window->objectName()));
        }
    }

    // The selection ends with Esc, so the heads-up window takes the keyboard for it; it goes back when the overlay
    // lets input through again.
    void regionSelectionTakesTheKeyboardForItsDuration()
    {
        Rig rig;
        rig.settings.setFirstRunDone(true);
        rig.controller->refreshClickThroughState();
        rig.style.clearKeyboardCalls();

        rig.controller->captureRegion();
        QVERIFY(rig.style.keyboardCalls().contains(QStringLiteral("take hudWindow")));
        rig.controller->cancelRegionCapture();
        QCOMPARE(rig.style.keyboardCalls().constLast(), QStringLiteral("return"));
        QCOMPARE(rig.style.keyboardCalls().count(QStringLiteral("take hudWindow")), 1);
    }

    // Without a compositing manager the transparent windows would cover every display in black: none is mapped,
    // whatever would show one, until a compositing manager starts; the user is told once.
    void windowsStayUnmappedWithoutACompositor()
    {
        Rig rig(false);
        QSignalSpy told(rig.manager.get(), &OverlayWindowManager::compositorMissing);
        QQuickWindow *hud = rig.manager->hudWindow();
        QVERIFY(hud);
        const auto mapped = [&] {
            QStringList names;
            for (QWindow *window : QGuiApplication::allWindows()) {
                if (window->isVisible())
                    names << window->objectName() + QLatin1Char(' ') + window->property("displayId").toString();
            }
            names.sort();
            return names;
        };
        QCOMPARE(mapped(), QStringList());
        QTRY_COMPARE(told.count(), 1);
        QVERIFY(!told.first().at(1).toString().isEmpty());

        // Pausing and resuming, a display switched off and on, a screenshot: still nothing on screen.
        rig.controller->toggleOverlay();
        rig.controller->toggleOverlay();
        rig.displays.setDisplayEnabled(RightId, false);
        rig.displays.setDisplayEnabled(RightId, true);
        rig.controller->captureFullScreen();
        QTRY_VERIFY(!rig.controller->captureInProgress());
        QCOMPARE(mapped(), QStringList());

        rig.compositor->setRunning(true);
        const QStringList all { QStringLiteral("hudWindow "), QStringLiteral("root "),
                                QStringLiteral("secondaryOverlay ") + RightId };
        QCOMPARE(mapped(), all);
        QCOMPARE(hud->transientParent(), rig.mainWindow);

        rig.compositor->setRunning(false);
        QCOMPARE(mapped(), QStringList());
        rig.compositor->setRunning(true);
        QCOMPARE(mapped(), all);
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 1);

        // Paused when it comes back: the secondary window stays hidden as it should.
        rig.compositor->setRunning(false);
        rig.controller->setOverlayEnabled(false);
        rig.compositor->setRunning(true);
        QCOMPARE(mapped(), QStringList({ QStringLiteral("hudWindow "), QStringLiteral("root ") }));
    }

    void withoutARootWindowNothingIsPlaced()
    {
        SettingsManager settings;
        FakeWindowStyle style;
        OverlayManager overlay { style.backend() };
        DisplayManager displays { &settings };
        AppController controller(&settings, &overlay, nullptr, nullptr, nullptr, &displays, nullptr);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml")); // documents use types from other folders of the module
        engine.rootContext()->setContextProperty(QStringLiteral("appController"), &controller);
        engine.rootContext()->setContextProperty(QStringLiteral("displayManager"), &displays);
        OverlayWindowManager manager(&displays, &overlay, &controller, &engine, nullptr);
        QVERIFY(!manager.hudWindow());
        QVERIFY(!overlay.window(QStringLiteral("hud")));
        QVERIFY(!overlay.window(LeftId));
        // the other displays still get their windows
        QCOMPARE(manager.secondaryDisplayIds(), QStringList { RightId });
    }
};

int main(int argc, char *argv[])
{
    // Two screens side by side on the offscreen platform.
    QTemporaryDir dir;
    if (!TestSupport::useTwoOffscreenScreens(dir))
        return 2;

    AppServices::chooseRenderLoop();
    QApplication app(argc, argv);
    TestOverlayWindowManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_overlaywindowmanager.moc"
