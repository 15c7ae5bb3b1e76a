// The hotkey service over a keyboard in memory: parsing, key classes, registration and conflicts, hook hotkeys
// behind the overlay-shortcut gate, keystroke combo texts and their filter flags, rebinding and suspension.
#include "fakeglobalkeyboard.h"
#include "logcapture.h"
#include "platform/windows/windowshotkey.h"
#include "settingsmanager.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace WinKeys;

namespace {

// Everything the service asks for, in order, as "signal:argument" texts.
class Recorder : public QObject
{
public:
    explicit Recorder(WindowsHotkey *hotkey)
    {
        auto add = [this](const QString &text) { events << text; };
        connect(hotkey, &WindowsHotkey::toggleOverlayRequested, this, [=] { add("toggleOverlay"); });
        connect(hotkey, &WindowsHotkey::settingsRequested, this, [=] { add("settings"); });
        connect(hotkey, &WindowsHotkey::toolRequested, this, [=](const QString &t) { add("tool:" + t); });
        connect(hotkey, &WindowsHotkey::undoRequested, this, [=] { add("undo"); });
        connect(hotkey, &WindowsHotkey::redoRequested, this, [=] { add("redo"); });
        connect(hotkey, &WindowsHotkey::clearRequested, this, [=] { add("clear"); });
        connect(hotkey, &WindowsHotkey::captureFullScreenRequested, this, [=] { add("captureFullScreen"); });
        connect(hotkey, &WindowsHotkey::captureRegionRequested, this, [=] { add("captureRegion"); });
        connect(hotkey, &WindowsHotkey::quitRequested, this, [=] { add("quit"); });
        connect(hotkey, &WindowsHotkey::keystrokeRequested, this, [=](const QString &c) { add("key:" + c); });
    }
    QStringList take()
    {
        QStringList out = events;
        events.clear();
        return out;
    }
    QStringList events;
};

struct Service {
    Service()
    {
        auto owned = std::make_unique<FakeGlobalKeyboard>();
        keyboard = owned.get();
        hotkey = std::make_unique<WindowsHotkey>(std::move(owned));
        recorder = std::make_unique<Recorder>(hotkey.get());
    }
    FakeGlobalKeyboard *keyboard;
    std::unique_ptr<WindowsHotkey> hotkey;
    std::unique_ptr<Recorder> recorder;
};

QVariantMap defaultsWith(std::initializer_list<QPair<QString, QString>> changes)
{
    QVariantMap map = SettingsManager::defaultHotkeys();
    for (const auto &[action, sequence] : changes)
        map.insert(action, sequence);
    return map;
}

}

class TestWindowsHotkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }

    void parsesSequences_data();
    void parsesSequences();
    void keyClassesAndNames_data();
    void keyClassesAndNames();

    void defaultsRegisterModifierAndFunctionKeysOnly();
    void revisionCountsEveryApplication();
    void conflicts_data();
    void conflicts();
    void duplicateCombinationFiresTheRegisteredAction();

    void registeredHotkeysIgnoreTheGate();
    void hookHotkeysOnlyWhileTheGateIsOpen_data();
    void hookHotkeysOnlyWhileTheGateIsOpen();
    void sameHookHotkeyFiresTheFirstActionByName();
    void hotkeyReportsItsSequenceBeforeTheRequest();

    void comboText_data();
    void comboText();
    void registeredCombinationIsReportedOnce();

    void rebindingRegistersAtOnce();
    void receiverRebindsWhileAHookHotkeyFires();
    void suspensionReleasesAndRestoresRegistrations();
    void withoutHookRegisteredHotkeysStillWork();
    void withoutGlobalKeyboardNothingIsMarked();
};

void TestWindowsHotkey::parsesSequences_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<uint>("modifiers");
    QTest::addColumn<uint>("key");

    QTest::newRow("ctrl shift letter") << "Ctrl+Shift+K" << true << uint(ModControl | ModShift) << uint('K');
    QTest::newRow("spaces and lower case") << " alt +  3 " << true << uint(ModAlt) << uint('3');
    QTest::newRow("synonyms") << "control+option+meta+x" << true << uint(ModControl | ModAlt | ModWin) << uint('X');
    QTest::newRow("super") << "Super+F1" << true << uint(ModWin) << uint(F1);
    QTest::newRow("esc") << "Esc" << true << 0u << uint(Escape);
    QTest::newRow("escape") << "ESCAPE" << true << 0u << uint(Escape);
    QTest::newRow("f24") << "f24" << true << 0u << uint(F24);
    QTest::newRow("f alone is the letter") << "Ctrl+f" << true << uint(ModControl) << uint('F');
    QTest::newRow("later key wins") << "Ctrl+A+B" << true << uint(ModControl) << uint('B');
    QTest::newRow("doubled plus") << "Ctrl++Q" << true << uint(ModControl) << uint('Q');
    QTest::newRow("f25 is no key") << "F25" << false << 0u << 0u;
    QTest::newRow("f0 is no key") << "Ctrl+F0" << false << uint(ModControl) << 0u;
    QTest::newRow("f1x is no key") << "F1x" << false << 0u << 0u;
    QTest::newRow("modifiers only") << "Ctrl+Shift" << false << uint(ModControl | ModShift) << 0u;
    QTest::newRow("navigation key unknown") << "Ctrl+PageUp" << false << uint(ModControl) << 0u;
    QTest::newRow("empty") << "" << false << 0u << 0u;
    QTest::newRow("punctuation") << "Ctrl+;" << false << uint(ModControl) << 0u;
    QTest::newRow("non-ASCII letter") << QStringLiteral("Ctrl+\u00e9") << false << uint(ModControl) << 0u;
}

void TestWindowsHotkey::parsesSequences()
{
    QFETCH(QString, sequence);
    QFETCH(bool, ok);
    QFETCH(uint, modifiers);
    QFETCH(uint, key);
    unsigned gotModifiers = 99;
    unsigned gotKey = 99;
    QCOMPARE(parseHotkeySequence(sequence, gotModifiers, gotKey), ok);
    QCOMPARE(gotModifiers, modifiers);
    QCOMPARE(gotKey, key);
}

void TestWindowsHotkey::keyClassesAndNames_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("classes"); // f function, n navigation, m modifier, a alphanumeric

    QTest::newRow("F1") << 112 << "F1"
                        << "f";
    QTest::newRow("F24") << 135 << "F24"
                         << "f";
    QTest::newRow("136 after F24") << 136 << ""
                                   << "";
    QTest::newRow("Backspace") << 8 << "Backspace"
                               << "n";
    QTest::newRow("Tab") << 9 << "Tab"
                         << "n";
    QTest::newRow("Enter") << 13 << "Enter"
                           << "n";
    QTest::newRow("Esc") << 27 << "Esc"
                         << "n";
    QTest::newRow("Space is no navigation key") << 32 << "Space"
                                                << "";
    QTest::newRow("PageUp") << 33 << "PageUp"
                            << "n";
    QTest::newRow("Down") << 40 << "Down"
                          << "n";
    QTest::newRow("Insert") << 45 << "Insert"
                            << "n";
    QTest::newRow("Delete") << 46 << "Delete"
                            << "n";
    QTest::newRow("Shift") << 16 << "Shift"
                           << "m";
    QTest::newRow("right Shift") << 161 << "Shift"
                                 << "m";
    QTest::newRow("Ctrl") << 17 << "Ctrl"
                          << "m";
    QTest::newRow("left Ctrl") << 162 << "Ctrl"
                               << "m";
    QTest::newRow("Alt") << 18 << "Alt"
                         << "m";
    QTest::newRow("right Alt") << 165 << "Alt"
                               << "m";
    QTest::newRow("left Win") << 91 << "Win"
                              << "m";
    QTest::newRow("right Win") << 92 << "Win"
                               << "m";
    QTest::newRow("0") << 48 << "0"
                       << "a";
    QTest::newRow("9") << 57 << "9"
                       << "a";
    QTest::newRow("A") << 65 << "A"
                       << "a";
    QTest::newRow("Z") << 90 << "Z"
                       << "a";
    QTest::newRow("numpad 0") << 96 << ""
                              << "";
    QTest::newRow("semicolon") << 186 << ""
                               << "";
    QTest::newRow("menu key") << 93 << ""
                              << "";
    QTest::newRow("Caps Lock") << 20 << ""
                               << "";
}

void TestWindowsHotkey::keyClassesAndNames()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QString, classes);
    QCOMPARE(keyDisplayName(key), name);
    QCOMPARE(isFunctionKey(key), classes.contains('f'));
    QCOMPARE(isNavigationKey(key), classes.contains('n'));
    QCOMPARE(isModifierKey(key), classes.contains('m'));
    QCOMPARE(isAlphaNumericKey(key), classes.contains('a'));
}

void TestWindowsHotkey::defaultsRegisterModifierAndFunctionKeysOnly()
{
    Service s;
    QVERIFY(s.hotkey->start());
    const auto registered = s.keyboard->registered();
    QCOMPARE(registered.size(), 15);
    QVERIFY(!registered.contains(1010)); // "Esc" belongs to the hook
    QCOMPARE(registered.value(1001), FakeGlobalKeyboard::Combination(0, 116)); // F5
    QCOMPARE(registered.value(1002), FakeGlobalKeyboard::Combination(0, 117)); // F6
    QCOMPARE(registered.value(1005), FakeGlobalKeyboard::Combination(ModAlt, '3'));
    QCOMPARE(registered.value(1012), FakeGlobalKeyboard::Combination(ModControl | ModShift, 'Z'));
    for (int id : registered.keys())
        QVERIFY2(s.keyboard->lastFlags(id) & ModNoRepeat, qPrintable(QString::number(id)));
    for (const auto &[action, id] : WindowsHotkey::hotkeyIds())
        QVERIFY2(!s.hotkey->hotkeyHasConflict(action), qPrintable(action));
    QCOMPARE(s.hotkey->bindings(), SettingsManager::defaultHotkeys());
}

void TestWindowsHotkey::revisionCountsEveryApplication()
{
    Service s;
    QSignalSpy changed(s.hotkey.get(), &WindowsHotkey::hotkeyConflictsChanged);
    QCOMPARE(s.hotkey->hotkeyConflictRevision(), 0);
    // Start-up applies the store's bindings once and start() applies them again.
    s.hotkey->setHotkeys(SettingsManager::defaultHotkeys());
    s.hotkey->start();
    QCOMPARE(s.hotkey->hotkeyConflictRevision(), 2);
    QCOMPARE(changed.count(), 2);
    s.hotkey->setHotkeys(SettingsManager::defaultHotkeys());
    QCOMPARE(s.hotkey->hotkeyConflictRevision(), 3);
    QCOMPARE(changed.count(), 3);
}

void TestWindowsHotkey::conflicts_data()
{
    QTest::addColumn<QVariantMap>("bindings");
    QTest::addColumn<QStringList>("blocked"); // sequences another program holds
    QTest::addColumn<QStringList>("conflicting");
    QTest::addColumn<int>("registeredCount");
    QTest::addColumn<QStringList>("unreadable"); // "action text" of each binding logged as unreadable

    QTest::newRow("held by another program")
        << defaultsWith({}) << QStringList { "Ctrl+Shift+Q" } << QStringList { "quit" } << 14 << QStringList();
    QTest::newRow("two actions, one combination")
        << defaultsWith({ { "arrow", "Alt+3" } }) << QStringList() << QStringList { "arrow" } << 14 << QStringList();
    QTest::newRow("unproducible key") << defaultsWith({ { "quit", "Ctrl+F20" } }) << QStringList { "missing:F20" }
                                      << QStringList { "quit" } << 14 << QStringList();
    QTest::newRow("unreadable bindings are dropped, not conflicts")
        << defaultsWith({ { "pen", "Ctrl+PageUp" }, { "arrow", "" }, { "circle", "Shift" } }) << QStringList()
        << QStringList() << 12 << QStringList { "pen \"Ctrl+PageUp\"", "arrow \"\"", "circle \"Shift\"" };
    QTest::newRow("missing action") <<
        [] {
            QVariantMap map = SettingsManager::defaultHotkeys();
            map.remove("clear");
            return map;
        }() << QStringList() << QStringList()
                                    << 14 << QStringList { "clear \"\"" };
    QTest::newRow("plain letter is a hook hotkey")
        << defaultsWith({ { "pen", "p" } }) << QStringList() << QStringList() << 14 << QStringList();
}

void TestWindowsHotkey::conflicts()
{
    QFETCH(QVariantMap, bindings);
    QFETCH(QStringList, blocked);
    QFETCH(QStringList, conflicting);
    QFETCH(int, registeredCount);
    QFETCH(QStringList, unreadable);

    LogCapture log;
    Service s;
    for (const QString &sequence : blocked) {
        unsigned modifiers = 0;
        unsigned key = 0;
        const bool missing = sequence.startsWith("missing:");
        QVERIFY(parseHotkeySequence(QString(sequence).remove("missing:"), modifiers, key));
        if (missing)
            s.keyboard->removeKey(key);
        else
            s.keyboard->blockCombination(modifiers, key);
    }
    s.hotkey->setHotkeys(bindings);
    QCOMPARE(s.keyboard->registered().size(), registeredCount);
    // An unreadable binding is named in the log with its action, never dropped in silence.
    QStringList logged;
    for (const QString &line : log.matching("WindowsHotkey: cannot read the hotkey ")) {
        static const QRegularExpression pattern("^WindowsHotkey: cannot read the hotkey (\".*\") of (\\w+) ");
        const QRegularExpressionMatch match = pattern.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        logged << match.captured(2) + ' ' + match.captured(1);
    }
    logged.sort();
    unreadable.sort();
    QCOMPARE(logged, unreadable);
    for (const auto &[action, id] : WindowsHotkey::hotkeyIds())
        QVERIFY2(s.hotkey->hotkeyHasConflict(action) == conflicting.contains(action), qPrintable(action));
    QVERIFY(!s.hotkey->hotkeyHasConflict("no such action"));

    // Conflicts are evaluated anew with every application: restoring the defaults clears them.
    s.keyboard->registered();
    s.hotkey->setHotkeys(SettingsManager::defaultHotkeys());
    for (const QString &action : conflicting) {
        if (!blocked.contains(SettingsManager::defaultHotkeys().value(action).toString()))
            QVERIFY2(!s.hotkey->hotkeyHasConflict(action), qPrintable(action));
    }
}

void TestWindowsHotkey::duplicateCombinationFiresTheRegisteredAction()
{
    Service s;
    s.hotkey->setHotkeys(defaultsWith({ { "circle", "Ctrl+Z" } }));
    // Registration follows the id table, so "circle" (1008) holds the combination before "undo" (1011).
    QVERIFY(!s.hotkey->hotkeyHasConflict("circle"));
    QVERIFY(s.hotkey->hotkeyHasConflict("undo"));
    s.keyboard->chord({ LeftControl }, 'Z');
    QVERIFY(s.recorder->events.contains("tool:circle"));
    QVERIFY(!s.recorder->events.contains("undo"));
}

void TestWindowsHotkey::registeredHotkeysIgnoreTheGate()
{
    Service s;
    s.hotkey->start();
    s.hotkey->setOverlayShortcutsActive(false);
    s.keyboard->chord({ LeftMenu }, '3');
    s.keyboard->press(116);
    QVERIFY(s.recorder->events.contains("tool:pen"));
    QVERIFY(s.recorder->events.contains("toggleOverlay"));
    // An id that is not ours is not consumed.
    QVERIFY(!s.hotkey->onHotkeyPressed(4242));
    QVERIFY(!s.hotkey->onHotkeyPressed(1010));
}

void TestWindowsHotkey::hookHotkeysOnlyWhileTheGateIsOpen_data()
{
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QList<int>>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("gate");
    QTest::addColumn<bool>("fires");

    QTest::newRow("Esc, gate open") << "Esc" << QList<int>() << int(Escape) << true << true;
    QTest::newRow("Esc, gate closed") << "Esc" << QList<int>() << int(Escape) << false << false;
    QTest::newRow("Ctrl+Esc is not Esc") << "Esc" << QList<int> { LeftControl } << int(Escape) << true << false;
    QTest::newRow("Shift+Esc is not Esc") << "Esc" << QList<int> { RightShift } << int(Escape) << true << false;
    QTest::newRow("plain letter") << "x" << QList<int>() << int('X') << true << true;
    QTest::newRow("plain digit, gate closed") << "7" << QList<int>() << int('7') << false << false;
}

void TestWindowsHotkey::hookHotkeysOnlyWhileTheGateIsOpen()
{
    QFETCH(QString, binding);
    QFETCH(QList<int>, modifiers);
    QFETCH(int, key);
    QFETCH(bool, gate);
    QFETCH(bool, fires);

    Service s;
    s.hotkey->setHotkeys(defaultsWith({ { "exitToCursor", binding } }));
    s.hotkey->start();
    QVERIFY(!s.keyboard->registered().contains(1010));
    s.hotkey->setOverlayShortcutsActive(gate);
    s.keyboard->chord(modifiers, key);
    QCOMPARE(s.recorder->events.contains("tool:cursor"), fires);
    if (fires) // the sequence text is reported, not the hook's own combo
        QCOMPARE(s.recorder->events.filter("key:"), QStringList { "key:" + binding });
}

void TestWindowsHotkey::sameHookHotkeyFiresTheFirstActionByName()
{
    Service s;
    s.hotkey->setHotkeys(defaultsWith({ { "pen", "x" }, { "arrow", "X" } }));
    s.hotkey->start();
    s.keyboard->chord({}, 'X');
    QCOMPARE(s.recorder->take(), QStringList({ "key:X", "tool:arrow" }));
    // A held key repeats on Windows only through new presses of the system; the hook fires once per press.
    s.keyboard->chord({}, 'X');
    QCOMPARE(s.recorder->take(), QStringList({ "key:X", "tool:arrow" }));
}

void TestWindowsHotkey::hotkeyReportsItsSequenceBeforeTheRequest()
{
    Service s;
    s.hotkey->setHotkeys(defaultsWith({ { "clear", "shift + ctrl+k" } }));
    s.hotkey->start();
    s.hotkey->setKeystrokeFilter(true, false, false, false, false);
    s.keyboard->chord({ LeftControl }, 'Z');
    s.keyboard->chord({ RightShift, RightControl }, 'K');
    // Reported as stored, whatever the class filters say.
    QCOMPARE(s.recorder->take(), QStringList({ "key:Ctrl+Z", "undo", "key:shift + ctrl+k", "clear" }));

    s.hotkey->setKeystrokeFilter(false, true, true, true, true);
    s.keyboard->chord({ LeftControl }, 'Z');
    s.keyboard->chord({}, Escape);
    QCOMPARE(s.recorder->take(), QStringList({ "undo", "tool:cursor" }));
}

void TestWindowsHotkey::comboText_data()
{
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("flags"); // e keystrokes, m modifier, f function, n navigation, a alphanumeric
    QTest::addColumn<QString>("expected");

    const QString defaults = "emfn";
    QTest::newRow("Ctrl+Shift+A by modifiers")
        << QList<int> { LeftControl, LeftShift } << int('A') << defaults << "Ctrl+Shift+A";
    QTest::newRow("Ctrl+Shift+A by alphanumerics") << QList<int> { LeftControl, LeftShift } << int('A') << "ea"
                                                   << "Ctrl+Shift+A";
    QTest::newRow("Ctrl+Shift+A filtered") << QList<int> { LeftControl, LeftShift } << int('A') << "efn"
                                           << "";
    QTest::newRow("plain letter filtered") << QList<int>() << int('K') << defaults << "";
    QTest::newRow("plain letter shown") << QList<int>() << int('K') << "ea"
                                        << "K";
    QTest::newRow("plain digit shown") << QList<int>() << int('4') << "ea"
                                       << "4";
    QTest::newRow("Shift+A keeps the modifier") << QList<int> { RightShift } << int('A') << "ea"
                                                << "Shift+A";
    QTest::newRow("Shift alone without modifiers") << QList<int>() << int(LeftShift) << "ea"
                                                   << "";
    QTest::newRow("Shift alone") << QList<int>() << int(RightShift) << "em"
                                 << "Shift";
    QTest::newRow("Alt while Ctrl held") << QList<int> { LeftControl } << int(LeftMenu) << "em"
                                         << "Alt";
    QTest::newRow("Win alone") << QList<int>() << int(RightWin) << "em"
                               << "Win";
    QTest::newRow("order Win Ctrl Alt Shift")
        << QList<int> { LeftShift, RightMenu, RightControl, LeftWin } << int('F') << "em"
        << "Win+Ctrl+Alt+Shift+F";
    QTest::newRow("Space alone never") << QList<int>() << int(Space) << "emfna"
                                       << "";
    QTest::newRow("Ctrl+Space") << QList<int> { LeftControl } << int(Space) << "em"
                                << "Ctrl+Space";
    QTest::newRow("Ctrl+Space without modifiers") << QList<int> { LeftControl } << int(Space) << "efna"
                                                  << "";
    QTest::newRow("function key") << QList<int>() << 118 << "ef"
                                  << "F7";
    QTest::newRow("function key filtered") << QList<int>() << 118 << "emna"
                                           << "";
    QTest::newRow("Alt+function key") << QList<int> { LeftMenu } << 135 << "ef"
                                      << "Alt+F24";
    QTest::newRow("navigation key") << QList<int>() << int(Home) << "en"
                                    << "Home";
    QTest::newRow("Tab") << QList<int>() << int(Tab) << "en"
                         << "Tab";
    QTest::newRow("navigation key filtered") << QList<int>() << int(PageDown) << "emfa"
                                             << "";
    QTest::newRow("punctuation never") << QList<int> { LeftControl } << 186 << "emfna"
                                       << "";
    QTest::newRow("numpad never") << QList<int> { LeftShift } << 96 << "emfna"
                                  << "";
    QTest::newRow("keystrokes off") << QList<int> { LeftControl, LeftShift } << int('A') << "mfna"
                                    << "";
}

void TestWindowsHotkey::comboText()
{
    QFETCH(QList<int>, held);
    QFETCH(int, key);
    QFETCH(QString, flags);
    QFETCH(QString, expected);

    Service s;
    s.hotkey->setHotkeys(QVariantMap { { "exitToCursor", "Esc" } }); // nothing registered that could interfere
    s.hotkey->start();
    s.hotkey->setKeystrokeFilter(flags.contains('e'), flags.contains('m'), flags.contains('f'), flags.contains('n'),
                                 flags.contains('a'));
    for (int modifier : held)
        s.keyboard->press(modifier);
    s.recorder->take();
    s.keyboard->press(key);
    s.keyboard->release(key);
    QCOMPARE(s.recorder->take(), expected.isEmpty() ? QStringList() : QStringList { "key:" + expected });
}

void TestWindowsHotkey::registeredCombinationIsReportedOnce()
{
    Service s;
    s.hotkey->setHotkeys(defaultsWith({ { "quit", "Ctrl+Shift+Z" } })); // taken by "redo": not registered
    s.hotkey->start();
    s.keyboard->chord({ LeftControl }, 'Z');
    QCOMPARE(s.recorder->take(), QStringList({ "key:Ctrl", "key:Ctrl+Z", "undo" }));
    s.keyboard->chord({ LeftControl, LeftShift }, 'Z');
    QCOMPARE(s.recorder->take(), QStringList({ "key:Ctrl", "key:Shift", "key:Ctrl+Shift+Z", "redo" }));
    s.keyboard->blockCombination(ModControl | ModShift, 'K');
    s.hotkey->setHotkeys(SettingsManager::defaultHotkeys());
    // Held by another program: the press is an ordinary key press for the display.
    s.keyboard->chord({ LeftControl, LeftShift }, 'K');
    QCOMPARE(s.recorder->take(), QStringList({ "key:Ctrl", "key:Shift", "key:Ctrl+Shift+K" }));
}

void TestWindowsHotkey::rebindingRegistersAtOnce()
{
    TestSupport::clearStore();
    SettingsManager settings;
    Service s;
    QObject::connect(&settings, &SettingsManager::hotkeysChanged, s.hotkey.get(),
                     [&] { s.hotkey->setHotkeys(settings.hotkeyMap()); });
    s.hotkey->setHotkeys(settings.hotkeyMap());
    s.hotkey->start();
    const int revision = s.hotkey->hotkeyConflictRevision();

    settings.setHotkeyForAction("pen", "ctrl+alt+p");
    QCOMPARE(s.hotkey->hotkeyConflictRevision(), revision + 1);
    QCOMPARE(s.keyboard->registered().value(1005), FakeGlobalKeyboard::Combination(ModControl | ModAlt, 'P'));
    s.keyboard->chord({ LeftMenu }, '3');
    QVERIFY(!s.recorder->take().contains("tool:pen"));
    s.keyboard->chord({ LeftControl, LeftMenu }, 'P');
    QCOMPARE(s.recorder->take().filter("tool:"), QStringList { "tool:pen" });

    settings.setHotkeyForAction("arrow", "Ctrl+Alt+P");
    QVERIFY(s.hotkey->hotkeyHasConflict("arrow"));
    settings.resetHotkeys();
    QVERIFY(!s.hotkey->hotkeyHasConflict("arrow"));
    QCOMPARE(s.keyboard->registered().value(1005), FakeGlobalKeyboard::Combination(ModAlt, '3'));
    QCOMPARE(s.hotkey->hotkeyConflictRevision(), revision + 3);
}

void TestWindowsHotkey::receiverRebindsWhileAHookHotkeyFires()
{
    Service s;
    s.hotkey->start();
    // The keystroke display's receiver changes the bindings before the action's own signal goes out.
    QObject::connect(s.hotkey.get(), &WindowsHotkey::keystrokeRequested, s.hotkey.get(), [&] {
        QVariantMap other;
        other.insert(QStringLiteral("exitToCursor"), QStringLiteral("q"));
        s.hotkey->setHotkeys(other);
    });
    s.keyboard->chord({}, Escape);
    QCOMPARE(s.recorder->take(), QStringList({ "key:Esc", "tool:cursor" }));
    s.keyboard->chord({}, 'Q');
    QCOMPARE(s.recorder->take(), QStringList({ "key:q", "tool:cursor" }));
}

void TestWindowsHotkey::suspensionReleasesAndRestoresRegistrations()
{
    Service s;
    s.hotkey->start();
    QSignalSpy suspendedChanged(s.hotkey.get(), &WindowsHotkey::hotkeysSuspendedChanged);
    const int revision = s.hotkey->hotkeyConflictRevision();
    s.keyboard->blockCombination(ModControl | ModShift, 'Q');
    s.hotkey->setHotkeys(SettingsManager::defaultHotkeys());
    QVERIFY(s.hotkey->hotkeyHasConflict("quit"));

    s.hotkey->setHotkeysSuspended(true);
    QCOMPARE(suspendedChanged.count(), 1);
    QVERIFY(s.keyboard->registered().isEmpty());
    QVERIFY(s.hotkey->hotkeyHasConflict("quit")); // the marks stay while capturing
    s.keyboard->chord({}, Escape);
    s.keyboard->chord({ LeftMenu }, '3');
    QCOMPARE(s.recorder->take(), QStringList({ "key:Esc", "key:Alt", "key:Alt+3" }));

    // A binding saved during the capture is registered when the capture ends.
    s.hotkey->setHotkeys(defaultsWith({ { "pen", "Alt+9" } }));
    QVERIFY(s.keyboard->registered().isEmpty());
    s.hotkey->setHotkeysSuspended(false);
    QCOMPARE(s.keyboard->registered().size(), 14);
    QCOMPARE(s.keyboard->registered().value(1005), FakeGlobalKeyboard::Combination(ModAlt, '9'));
    QCOMPARE(s.hotkey->hotkeyConflictRevision(), revision + 2);
    s.keyboard->chord({}, Escape);
    QVERIFY(s.recorder->take().contains("tool:cursor"));
}

void TestWindowsHotkey::withoutHookRegisteredHotkeysStillWork()
{
    Service s;
    s.keyboard->setHookAvailable(false);
    QVERIFY(!s.hotkey->start());
    s.keyboard->chord({ LeftMenu }, '2');
    s.keyboard->chord({}, Escape);
    QCOMPARE(s.recorder->take(), QStringList({ "key:Alt+2", "tool:spotlight" }));
}

void TestWindowsHotkey::withoutGlobalKeyboardNothingIsMarked()
{
    // The unit tests run offscreen, where the platform offers no global keyboard.
    WindowsHotkey hotkey;
    QVERIFY(!hotkey.keyboard()->isAvailable());
    QVERIFY(!hotkey.start());
    QCOMPARE(hotkey.hotkeyConflictRevision(), 1);
    for (const auto &[action, id] : WindowsHotkey::hotkeyIds())
        QVERIFY2(!hotkey.hotkeyHasConflict(action), qPrintable(action));
}

QTEST_MAIN(TestWindowsHotkey)
#include "tst_windowshotkey.moc"
