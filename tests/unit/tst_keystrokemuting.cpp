// Muting the keystroke display in password fields: which reports reach the controller, when the focus is followed
// at all, and what happens where it cannot be followed. The focus source is a fake; the decisions of the
// accessibility-bus listener are tested on their own, event sequence by event sequence.
#include "appcontroller.h"
#include "drawingmodel.h"
#include "fakeglobalkeyboard.h"
#include "fakepasswordfocus.h"
#include "hotkeywiring.h"
#include "keystrokemuting.h"
#include "logcapture.h"
#include "platform/atspi/atspifocustracker.h"
#include "platform/windows/windowshotkey.h"
#include "settingsmanager.h"
#include "testsupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace WinKeys;

namespace {

// The hotkey service wired to a controller through the muting, as the program does.
struct Rig {
    Rig()
    {
        settings.setKeystrokesEnabled(true);
        settings.setShowAlphaNumericKeys(true);
        auto source = std::make_unique<FakePasswordFocus>();
        focus = source.get();
        muting = std::make_unique<KeystrokeMuting>(&settings, std::move(source));
        controller = std::make_unique<AppController>(&settings, nullptr, &drawing, nullptr, nullptr, nullptr, nullptr);
        auto fake = std::make_unique<FakeGlobalKeyboard>();
        keyboard = fake.get();
        hotkeys = std::make_unique<WindowsHotkey>(std::move(fake));
        wireHotkeys(hotkeys.get(), &settings, controller.get(), &drawing, &context, muting.get());
        hotkeys->start();
        QObject::connect(controller.get(), &AppController::keystrokeChanged, &context,
                         [this] { shown << controller->lastKeystroke(); });
    }

    // A chord, then the next turn of the event loop, when its report has reached the display.
    void chord(const QList<int> &modifiers, int key)
    {
        keyboard->chord(modifiers, key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    QObject context;
    SettingsManager settings;
    DrawingModel drawing;
    FakePasswordFocus *focus = nullptr;
    std::unique_ptr<KeystrokeMuting> muting;
    std::unique_ptr<AppController> controller;
    FakeGlobalKeyboard *keyboard = nullptr;
    std::unique_ptr<WindowsHotkey> hotkeys;
    QStringList shown;
};

}

class TestKeystrokeMuting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }
    void init() { TestSupport::clearStore(); }

    // Every class of key, and a hotkey's own report, is silent in a password field while the setting is on.
    void reportsReachTheDisplay_data()
    {
        QTest::addColumn<bool>("mute");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QStringList>("expected");

        // A modifier press reports itself, and so does a modifier alone; within one chord the last report counts.
        const QStringList all { "A", "Shift", "Shift+B", "F2", "Enter", "Ctrl+Z" };
        QTest::newRow("plain field") << true << false << all;
        QTest::newRow("password field") << true << true << QStringList();
        QTest::newRow("password field, muting off") << false << true << all;
    }
    void reportsReachTheDisplay()
    {
        QFETCH(bool, mute);
        QFETCH(bool, password);
        QFETCH(QStringList, expected);
        Rig rig;
        rig.settings.setMuteKeystrokesInPasswordFields(mute);
        rig.focus->setPasswordFocused(password);

        rig.chord({}, 'A');
        rig.chord({}, LeftShift);
        rig.chord({ LeftShift }, 'B');
        rig.chord({}, F1 + 1);
        rig.chord({}, Enter);
        rig.chord({ LeftControl }, 'Z'); // the undo hotkey
        QCOMPARE(rig.shown, expected);
    }

    void leavingThePasswordFieldShowsKeysAgain()
    {
        Rig rig;
        rig.focus->setPasswordFocused(true);
        rig.chord({}, 'P');
        rig.focus->setPasswordFocused(false);
        rig.chord({}, 'Q');
        QCOMPARE(rig.shown, QStringList { QStringLiteral("Q") });
    }

    // Following the focus makes every accessible application report its keys: only while both are on.
    void focusIsFollowedOnlyWhenNeeded_data()
    {
        QTest::addColumn<bool>("keystrokes");
        QTest::addColumn<bool>("mute");
        QTest::addColumn<bool>("following");

        QTest::newRow("both on") << true << true << true;
        QTest::newRow("muting off") << true << false << false;
        QTest::newRow("display off") << false << true << false;
        QTest::newRow("both off") << false << false << false;
    }
    void focusIsFollowedOnlyWhenNeeded()
    {
        QFETCH(bool, keystrokes);
        QFETCH(bool, mute);
        QFETCH(bool, following);
        SettingsManager settings;
        settings.setKeystrokesEnabled(keystrokes);
        settings.setMuteKeystrokesInPasswordFields(mute);
        auto source = std::make_unique<FakePasswordFocus>();
        FakePasswordFocus *focus = source.get();
        KeystrokeMuting muting(&settings, std::move(source));
        QCOMPARE(muting.followingFocus(), following);
        // Switching the other way round starts or stops it at once.
        settings.setKeystrokesEnabled(true);
        settings.setMuteKeystrokesInPasswordFields(true);
        QVERIFY(muting.followingFocus());
        settings.setKeystrokesEnabled(false);
        QVERIFY(!focus->isRunning());
    }

    void unreachableBusIsLoggedOnceAndKeysShow()
    {
        LogCapture log;
        SettingsManager settings;
        settings.setKeystrokesEnabled(true);
        settings.setMuteKeystrokesInPasswordFields(true);
        auto source = std::make_unique<FakePasswordFocus>();
        FakePasswordFocus *focus = source.get();
        focus->setUnavailableReason(QStringLiteral("no session bus"));
        KeystrokeMuting muting(&settings, std::move(source));
        focus->setPasswordFocused(true);
        QSignalSpy accepted(&muting, &KeystrokeMuting::keystrokeAccepted);
        muting.filterKeystroke(QStringLiteral("A"));
        QCOMPARE(accepted.size(), 1);
        // Each change of the settings tries again, quietly.
        settings.setMuteKeystrokesInPasswordFields(false);
        settings.setMuteKeystrokesInPasswordFields(true);
        QCOMPARE(focus->starts(), 2);
        const QStringList lines = log.matching(QStringLiteral("KeystrokeMuting:"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.constFirst().contains(QLatin1String("no session bus")), qPrintable(lines.constFirst()));
    }

    // The accessibility listener's decision after a sequence of bus events. "gain APP PATH" gives the n-th token;
    // "role APP PATH ROLE n" answers the role query of the n-th gain; "lose APP PATH"; "off APP" (deactivated);
    // "act APP" (a window activated) gives the n-th stamp; "found APP PATH n" answers the focus search of the n-th
    // activation and counts as a gain (its token is 0 when the answer is dropped); "gone APP" (the application left
    // the bus).
    void trackerDecisions_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("password");

        QTest::newRow("password field") << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1" } << true;
        QTest::newRow("plain field") << QStringList { "gain :1.5 /t", "role :1.5 /t 61 1" } << false;
        QTest::newRow("role not yet known, nothing muted before") << QStringList { "gain :1.5 /p" } << false;
        QTest::newRow("from password to plain: muted until the role is known")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "lose :1.5 /p", "gain :1.5 /t" } << true;
        QTest::newRow("from password to plain")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "lose :1.5 /p", "gain :1.5 /t", "role :1.5 /t 61 2" }
            << false;
        QTest::newRow("gain of the next field before the loss of the last")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "gain :1.5 /t", "lose :1.5 /p", "role :1.5 /t 61 2" }
            << false;
        QTest::newRow("late reply for a field already left")
            << QStringList { "gain :1.5 /t", "gain :1.5 /p", "role :1.5 /p 40 2", "role :1.5 /t 61 1" } << true;
        QTest::newRow("stale reply for an earlier focus of the same field")
            << QStringList { "gain :1.5 /p", "lose :1.5 /p", "gain :1.5 /p", "role :1.5 /p 40 1" } << false;
        QTest::newRow("focus repeated by the toolkit keeps the role")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "gain :1.5 /p" } << true;
        QTest::newRow("window deactivated") << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "off :1.5" } << false;
        QTest::newRow("another application's late loss")
            << QStringList { "gain :1.7 /t", "gain :1.5 /p", "role :1.5 /p 40 2", "lose :1.7 /t" } << true;
        QTest::newRow("another application took the focus")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "gain :1.7 /t", "role :1.7 /t 79 2" } << false;
        QTest::newRow("password field left for nothing")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "lose :1.5 /p" } << false;
        QTest::newRow("plain field after a password field left for nothing")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "lose :1.5 /p", "off :1.5", "gain :1.5 /t" } << false;
        QTest::newRow("a vanished object is no password field")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 0 1" } << false;
        QTest::newRow("window opened with the focus in its password field")
            << QStringList { "act :1.5", "found :1.5 /p 1", "role :1.5 /p 40 1" } << true;
        QTest::newRow("activated window with a plain field after another's password field")
            << QStringList { "gain :1.7 /p", "role :1.7 /p 40 1", "act :1.5", "found :1.5 /t 1", "role :1.5 /t 61 2" }
            << false;
        QTest::newRow("focus event before the search's answer wins")
            << QStringList { "act :1.5", "gain :1.5 /t", "role :1.5 /t 61 1", "found :1.5 /p 1" } << false;
        QTest::newRow("a later activation outdates an earlier search")
            << QStringList { "act :1.5", "act :1.5", "found :1.5 /p 1" } << false;
        QTest::newRow("application with a focused password field left the bus")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "gone :1.5" } << false;
        QTest::newRow("application left the bus while its password field was being judged")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "gain :1.5 /q", "gone :1.5" } << false;
        QTest::newRow("application left the bus during the search")
            << QStringList { "act :1.5", "gone :1.5", "found :1.5 /p 1" } << false;
        QTest::newRow("the next field after the password application left is not held muted")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "gone :1.5", "gain :1.7 /t" } << false;
        QTest::newRow("another application leaving changes nothing")
            << QStringList { "gain :1.5 /p", "role :1.5 /p 40 1", "gone :1.7" } << true;
    }
    void trackerDecisions()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, password);
        AtspiFocusTracker tracker;
        QList<quint64> tokens;
        QList<quint64> stamps;
        for (const QString &event : std::as_const(events)) {
            const QStringList f = event.split(QLatin1Char(' '));
            if (f[0] == QLatin1String("gain"))
                tokens << tracker.focusGained(f[1], f[2]);
            else if (f[0] == QLatin1String("act"))
                stamps << tracker.windowActivated(f[1]);
            else if (f[0] == QLatin1String("found"))
                tokens << tracker.focusFoundOnActivation(f[1], f[2], stamps.at(f[3].toInt() - 1));
            else if (f[0] == QLatin1String("gone"))
                tracker.appGone(f[1]);
            else if (f[0] == QLatin1String("role"))
                tracker.roleKnown(f[1], f[2], tokens.at(f[4].toInt() - 1), f[3].toUInt());
            else if (f[0] == QLatin1String("lose"))
                tracker.focusLost(f[1], f[2]);
            else if (f[0] == QLatin1String("off"))
                tracker.appDeactivated(f[1]);
        }
        QCOMPARE(tracker.passwordFocused(), password);
    }
};

QTEST_MAIN(TestKeystrokeMuting)
#include "tst_keystrokemuting.moc"
