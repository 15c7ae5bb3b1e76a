// The hotkey service wired to the rest of the program as the program wires it, driven through the fake keyboard:
// every request reaches its action exactly once, and the service follows the settings and the overlay's state.
#include "appcontroller.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "fakeglobalkeyboard.h"
#include "fakepointer.h"
#include "fakewindowstyle.h"
#include "hotkeywiring.h"
#include "overlaymanager.h"
#include "platform/windows/windowshotkey.h"
#include "recordingmanager.h"
#include "settingsmanager.h"
#include "testsupport.h"
#include "traymanager.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace WinKeys;

namespace {

using Chord = QList<int>; // modifiers, then the key tapped

// Everything the hotkeys act on, with fakes for the keyboard, the pointer and the window styles. No capture
// service, so a full-screen capture request shows up as one status change and grabs nothing.
struct Rig {
    explicit Rig(bool keystrokes = false)
    {
        settings.setKeystrokesEnabled(keystrokes);
        settings.setConfirmQuit(false);
        drawing.setUndoRedoEnabled(settings.undoRedoEnabled());
        QObject::connect(&settings, &SettingsManager::undoRedoEnabledChanged, &drawing,
                         [this] { drawing.setUndoRedoEnabled(settings.undoRedoEnabled()); });
        overlay.registerWindow(QStringLiteral("hud"), &hud);
        controller = std::make_unique<AppController>(&settings, &overlay, &drawing, nullptr, &tray, &displays,
                                                     &recording, pointer.backend());
        controller->setQuitHandler([this] { ++quits; });
        QObject::connect(controller.get(), &AppController::regionCaptureRequested, &context,
                         [this] { ++regionRequests; });
        QObject::connect(controller.get(), &AppController::captureStatusChanged, &context, [this] { ++statusChanges; });
        auto fake = std::make_unique<FakeGlobalKeyboard>();
        keyboard = fake.get();
        hotkeys = std::make_unique<WindowsHotkey>(std::move(fake));
        wireHotkeys(hotkeys.get(), &settings, controller.get(), &drawing, &context);
        hotkeys->start();
    }

    void drawStroke()
    {
        drawing.beginStroke(QPointF(1, 1), QStringLiteral("pen"), 4, QStringLiteral("#ff0000"));
        drawing.appendPoint(QPointF(20, 20));
        drawing.endStroke();
    }

    // A chord, then the next turn of the event loop, when the requests it made have taken effect.
    void press(const Chord &chord)
    {
        keyboard->chord(chord.mid(0, chord.size() - 1), chord.constLast());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // What a user could see change, one entry each.
    QMap<QString, QString> state() const
    {
        return {
            { QStringLiteral("overlay"), QString::number(controller->overlayEnabled()) },
            { QStringLiteral("settings"), QString::number(controller->settingsVisible()) },
            { QStringLiteral("tool"), controller->currentTool() },
            { QStringLiteral("strokes"), QString::number(drawing.strokes().size()) },
            { QStringLiteral("region"), QString::number(regionRequests) },
            { QStringLiteral("statusChanges"), QString::number(statusChanges) },
            { QStringLiteral("quits"), QString::number(quits) },
            { QStringLiteral("keystroke"), controller->lastKeystroke() },
        };
    }

    QObject context;
    SettingsManager settings;
    FakeWindowStyle style;
    OverlayManager overlay { style.backend() };
    DrawingModel drawing;
    TrayManager tray;
    DisplayManager displays { &settings };
    RecordingManager recording { &settings };
    FakePointer pointer;
    QWindow hud;
    std::unique_ptr<AppController> controller;
    FakeGlobalKeyboard *keyboard = nullptr;
    std::unique_ptr<WindowsHotkey> hotkeys;
    int regionRequests = 0;
    int statusChanges = 0;
    int quits = 0;
};

// "strokes=1 tool=pen" applied over `state`.
QMap<QString, QString> changed(QMap<QString, QString> state, const QString &changes)
{
    for (const QString &change : changes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int equals = change.indexOf(QLatin1Char('='));
        state.insert(change.left(equals), change.mid(equals + 1));
    }
    return state;
}

}

Q_DECLARE_METATYPE(Chord)
Q_DECLARE_METATYPE(QList<Chord>)

class TestHotkeyWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }
    void init() { TestSupport::clearStore(); }

    void eachRequestReachesItsActionOnce_data()
    {
        QTest::addColumn<Chord>("chord");
        QTest::addColumn<QString>("changes");

        // Two strokes shown and two undone before each press, so a second undo or redo would show.
        QTest::newRow("toggle overlay") << Chord { F1 + 4 } << "overlay=0";
        QTest::newRow("open settings") << Chord { F1 + 5 } << "settings=1";
        QTest::newRow("tool") << Chord { LeftMenu, '3' } << "tool=pen";
        QTest::newRow("undo") << Chord { LeftControl, 'Z' } << "strokes=1";
        QTest::newRow("redo") << Chord { LeftControl, LeftShift, 'Z' } << "strokes=3";
        QTest::newRow("clear") << Chord { LeftControl, LeftShift, 'K' } << "strokes=0";
        QTest::newRow("capture region") << Chord { LeftControl, LeftShift, 'A' } << "region=1 overlay=0";
        QTest::newRow("capture full screen") << Chord { LeftControl, LeftShift, 'S' } << "statusChanges=1";
        QTest::newRow("quit") << Chord { LeftControl, LeftShift, 'Q' } << "quits=1";
    }
    void eachRequestReachesItsActionOnce()
    {
        QFETCH(Chord, chord);
        QFETCH(QString, changes);
        Rig rig;
        for (int i = 0; i < 4; ++i)
            rig.drawStroke();
        rig.drawing.undoLastStroke();
        rig.drawing.undoLastStroke();
        const QMap<QString, QString> before = rig.state();
        QCOMPARE(before.value(QStringLiteral("strokes")), QStringLiteral("2"));

        rig.press(chord);
        QCOMPARE(rig.state(), changed(before, changes));
    }

    // A burst of hotkeys read in one go (a storm of them) changes the tool, the overlay and the keystroke cap once at
    // the next turn of the event loop, to what the last of them asked for; undo and redo act on every press.
    void burstOfHotkeysActsOnceOnItsLast_data()
    {
        QTest::addColumn<QList<Chord>>("chords");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<int>("notifications");

        const Chord alt1 { LeftMenu, '1' };
        const Chord alt2 { LeftMenu, '2' };
        const Chord f5 { F1 + 4 };
        QTest::newRow("tool changes") << QList<Chord> { alt1, alt2 } << 500 << "tool=spotlight keystroke=Alt+2" << 2;
        QTest::newRow("odd number of toggles") << QList<Chord> { f5 } << 3 << "overlay=0 keystroke=F5" << 2;
        QTest::newRow("even number of toggles") << QList<Chord> { f5 } << 4 << "keystroke=F5" << 1;
        QTest::newRow("undo") << QList<Chord> { { LeftControl, 'Z' } } << 2 << "strokes=0 keystroke=Ctrl+Z" << 1;
    }
    void burstOfHotkeysActsOnceOnItsLast()
    {
        QFETCH(QList<Chord>, chords);
        QFETCH(int, repeats);
        QFETCH(QString, changes);
        QFETCH(int, notifications);
        Rig rig(true);
        rig.drawStroke();
        rig.drawStroke();
        rig.controller->setTool(QStringLiteral("pen"));
        const QMap<QString, QString> before = rig.state();
        QSignalSpy tool(rig.controller.get(), &AppController::currentToolChanged);
        QSignalSpy overlay(rig.controller.get(), &AppController::overlayEnabledChanged);
        QSignalSpy keystroke(rig.controller.get(), &AppController::keystrokeChanged);

        for (int i = 0; i < repeats; ++i) {
            for (const Chord &chord : std::as_const(chords))
                rig.keyboard->chord(chord.mid(0, chord.size() - 1), chord.constLast());
        }
        QCOMPARE(tool.size() + overlay.size() + keystroke.size(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(rig.state(), changed(before, changes));
        QCOMPARE(tool.size() + overlay.size() + keystroke.size(), notifications);
    }

    void serviceFollowsTheSettingsAndTheOverlay_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<Chord>("chord");
        QTest::addColumn<QString>("changes");

        QTest::newRow("keystrokes turned on") << "keystrokes" << Chord { Home } << "keystroke=Home";
        QTest::newRow("letters shown") << "letters" << Chord { 'A' } << "keystroke=A";
        QTest::newRow("hotkey rebound") << "rebind" << Chord { LeftMenu, '9' } << "tool=pen";
        QTest::newRow("old binding let go") << "rebind" << Chord { LeftMenu, '3' } << "";
        QTest::newRow("undo turned off") << "undo off" << Chord { LeftControl, 'Z' } << "";
        QTest::newRow("redo turned off") << "undo off" << Chord { LeftControl, LeftShift, 'Z' } << "";
        QTest::newRow("Esc while the settings are open") << "settings open" << Chord { Escape } << "";
        QTest::newRow("Esc while paused") << "paused" << Chord { Escape } << "";
        QTest::newRow("Esc once they close again") << "settings closed" << Chord { Escape } << "tool=cursor";
    }
    void serviceFollowsTheSettingsAndTheOverlay()
    {
        QFETCH(QString, change);
        QFETCH(Chord, chord);
        QFETCH(QString, changes);
        Rig rig;
        rig.drawStroke();
        rig.drawStroke();
        rig.drawing.undoLastStroke();
        rig.controller->setTool(QStringLiteral("pen"));
        if (change == QLatin1String("keystrokes")) {
            rig.settings.setKeystrokesEnabled(true);
        } else if (change == QLatin1String("letters")) {
            rig.settings.setKeystrokesEnabled(true);
            rig.settings.setShowAlphaNumericKeys(true);
        } else if (change == QLatin1String("rebind")) {
            rig.controller->setTool(QStringLiteral("cursor"));
            rig.settings.setHotkeyForAction(QStringLiteral("pen"), QStringLiteral("Alt+9"));
        } else if (change == QLatin1String("undo off")) {
            rig.settings.setUndoRedoEnabled(false);
        } else if (change == QLatin1String("settings open")) {
            rig.controller->showSettings();
        } else if (change == QLatin1String("paused")) {
            rig.controller->toggleOverlay();
        } else if (change == QLatin1String("settings closed")) {
            rig.controller->showSettings();
            rig.controller->hideSettings();
        }
        const QMap<QString, QString> before = rig.state();

        rig.press(chord);
        QCOMPARE(rig.state(), changed(before, changes));
    }

    // "Hide while typing": a key that types text hides the spotlight's dimming until the pointer moves.
    void typingHidesTheSpotlight_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("overlayOn");
        QTest::addColumn<Chord>("chord");
        QTest::addColumn<bool>("hidden");

        QTest::newRow("letter") << true << "spotlight" << true << Chord { 'K' } << true;
        QTest::newRow("capital") << true << "spotlight" << true << Chord { LeftShift, 'K' } << true;
        QTest::newRow("digit") << true << "spotlight" << true << Chord { '7' } << true;
        QTest::newRow("space") << true << "spotlight" << true << Chord { Space } << true;
        QTest::newRow("punctuation") << true << "spotlight" << true << Chord { 190 } << true;
        QTest::newRow("backspace") << true << "spotlight" << true << Chord { Backspace } << true;
        QTest::newRow("setting off") << false << "spotlight" << true << Chord { 'K' } << false;
        QTest::newRow("another tool") << true << "pen" << true << Chord { 'K' } << false;
        QTest::newRow("overlay paused") << true << "spotlight" << false << Chord { 'K' } << false;
        QTest::newRow("a command, not typing") << true << "spotlight" << true << Chord { LeftControl, 'C' } << false;
        QTest::newRow("Alt combination") << true << "spotlight" << true << Chord { LeftMenu, 'K' } << false;
        QTest::newRow("function key") << true << "spotlight" << true << Chord { F1 + 1 } << false;
        QTest::newRow("arrow key") << true << "spotlight" << true << Chord { Left } << false;
        QTest::newRow("modifier alone") << true << "spotlight" << true << Chord { LeftShift } << false;
    }
    void typingHidesTheSpotlight()
    {
        QFETCH(bool, setting);
        QFETCH(QString, tool);
        QFETCH(bool, overlayOn);
        QFETCH(Chord, chord);
        QFETCH(bool, hidden);
        Rig rig;
        rig.settings.setHideSpotlightWhileTyping(setting);
        rig.controller->setTool(tool);
        rig.controller->setOverlayEnabled(overlayOn);
        QSignalSpy changes(rig.controller.get(), &AppController::spotlightHiddenForTypingChanged);

        rig.press(chord);
        QCOMPARE(rig.controller->spotlightHiddenForTyping(), hidden);
        QCOMPARE(changes.size(), hidden ? 1 : 0);
        if (!hidden)
            return;
        // More typing changes nothing; the next pointer move brings the dimming back.
        rig.press(Chord { 'J' });
        QCOMPARE(changes.size(), 1);
        rig.pointer.moveTo(rig.pointer.position() + QPointF(3, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.controller->spotlightHiddenForTyping(), 10000);
    }

    void typingHideEndsWithTheToolOrTheSetting_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("tool changed") << "tool";
        QTest::newRow("setting turned off") << "setting";
    }
    void typingHideEndsWithTheToolOrTheSetting()
    {
        QFETCH(QString, change);
        Rig rig;
        rig.settings.setHideSpotlightWhileTyping(true);
        rig.controller->setTool(QStringLiteral("spotlight"));
        rig.press(Chord { 'K' });
        QVERIFY(rig.controller->spotlightHiddenForTyping());
        if (change == QLatin1String("tool"))
            rig.controller->setTool(QStringLiteral("pen"));
        else
            rig.settings.setHideSpotlightWhileTyping(false);
        QVERIFY(!rig.controller->spotlightHiddenForTyping());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestHotkeyWiring test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotkeywiring.moc"
