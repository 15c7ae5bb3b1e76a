// Global hotkeys and the keyboard hook on a real X server, driven through XTEST with plain `xdotool key`, as a
// user's keyboard would: registered combinations while another client has the focus, with NumLock on, held
// down, or already taken by another client; hook hotkeys behind the gate; combo texts of the raw key path.
#include "platform/windows/windowshotkey.h"
#include "platform/x11/x11globalkeyboard.h"
#include "settingsmanager.h"

#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <X11/keysym.h>
#include <functional>
#include <xcb/xcb_keysyms.h>
#include <xcb/xinput.h>

namespace {

void xdotool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    QVERIFY2(process.waitForFinished(10000), "xdotool did not finish");
    QCOMPARE(process.exitCode(), 0);
}

void key(const QString &combo)
{
    xdotool({ QStringLiteral("key"), combo });
}

// Another X client (tests/tools/x11keyclient); it ends when its standard input closes.
class OtherClient
{
public:
    explicit OtherClient(const QStringList &args)
    {
        m_process.setProgram(qEnvironmentVariable("QUORVEL_BUILD_DIR") + QStringLiteral("/tests/x11keyclient"));
        m_process.setArguments(args);
        m_process.start();
    }
    ~OtherClient()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Waits for a line of output; false when it does not come.
    bool waitForLine(const QString &line, int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
            if (lines().contains(line))
                return true;
            m_process.waitForReadyRead(50);
        }
        return false;
    }
    QStringList lines()
    {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QProcess m_process;
    QString m_output;
};

struct Recorder : QObject {
    explicit Recorder(WindowsHotkey *hotkey)
    {
        connect(hotkey, &WindowsHotkey::toggleOverlayRequested, this, [this] { events << "toggle"; });
        connect(hotkey, &WindowsHotkey::toolRequested, this, [this](const QString &t) { events << "tool:" + t; });
        connect(hotkey, &WindowsHotkey::settingsRequested, this, [this] { events << "settings"; });
        connect(hotkey, &WindowsHotkey::quitRequested, this, [this] { events << "quit"; });
        connect(hotkey, &WindowsHotkey::clearRequested, this, [this] { events << "clear"; });
        connect(hotkey, &WindowsHotkey::keystrokeRequested, this, [this](const QString &c) { events << "key:" + c; });
    }
    // Waits until `event` has been seen `count` times in all.
    bool waitFor(const QString &event, int count = 1)
    {
        return QTest::qWaitFor([&] { return events.count(event) >= count; }, 10000);
    }
    QStringList events;
};

std::unique_ptr<WindowsHotkey> startHotkeys(const QVariantMap &bindings = SettingsManager::defaultHotkeys())
{
    auto keyboard = std::make_unique<X11GlobalKeyboard>();
    auto hotkey = std::make_unique<WindowsHotkey>(std::move(keyboard));
    hotkey->setKeystrokeFilter(true, true, true, true, false);
    hotkey->setOverlayShortcutsActive(true);
    hotkey->setHotkeys(bindings);
    hotkey->start();
    return hotkey;
}

// Runs a real event loop (each event read as it arrives, as in the program) until `done` holds.
bool runEventLoopUntil(const std::function<bool()> &done, int timeoutMs = 20000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(20);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

xcb_keycode_t keycodeOf(xcb_connection_t *connection, xcb_keysym_t keysym)
{
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym);
    const xcb_keycode_t code = codes ? codes[0] : 0;
    free(codes);
    xcb_key_symbols_free(symbols);
    return code;
}

// Counts the server's auto-repeats of held keys from its own connection: the keyboard devices' XI2 key presses
// flagged as repeats. They reach the root window while the hotkeys' grab takes the core events, so the tests see
// that a hold has repeated without asking the code under test.
class RepeatWatch
{
public:
    RepeatWatch()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_connection, &xcb_input_id);
        if (!ext || !ext->present)
            return;
        m_opcode = ext->major_opcode;
        free(xcb_input_xi_query_version_reply(m_connection, xcb_input_xi_query_version(m_connection, 2, 2), nullptr));
        struct {
            xcb_input_event_mask_t head;
            uint32_t bits;
        } mask { { XCB_INPUT_DEVICE_ALL, 1 }, XCB_INPUT_XI_EVENT_MASK_KEY_PRESS };
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_generic_error_t *error = xcb_request_check(
            m_connection, xcb_input_xi_select_events_checked(m_connection, root, 1, &mask.head));
        m_ready = !error;
        free(error);
    }
    ~RepeatWatch() { xcb_disconnect(m_connection); }
    bool ready() const { return m_ready; }
    // Auto-repeats of `keycode` seen so far.
    int repeats(xcb_keycode_t keycode)
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            auto *ge = reinterpret_cast<xcb_ge_generic_event_t *>(event);
            if ((event->response_type & 0x7f) == XCB_GE_GENERIC && ge->extension == m_opcode
                && ge->event_type == XCB_INPUT_KEY_PRESS) {
                auto *press = reinterpret_cast<xcb_input_key_press_event_t *>(event);
                if (press->flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT)
                    ++m_repeats[xcb_keycode_t(press->detail)];
            }
            free(event);
        }
        return m_repeats.value(keycode);
    }

private:
    xcb_connection_t *m_connection;
    uint8_t m_opcode = 0;
    bool m_ready = false;
    QHash<xcb_keycode_t, int> m_repeats;
};

// A short auto-repeat delay and a fast rate while it lives, so a hold repeats soon however the server was set up.
auto fastAutoRepeat()
{
    QProcess::execute(QStringLiteral("xset"),
                      { QStringLiteral("r"), QStringLiteral("rate"), QStringLiteral("200"), QStringLiteral("30") });
    return qScopeGuard([] {
        QProcess::execute(QStringLiteral("xset"), { QStringLiteral("r"), QStringLiteral("rate") });
    });
}

uint16_t modifierState(xcb_connection_t *connection)
{
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    auto *reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    const uint16_t mask = reply ? reply->mask : 0;
    free(reply);
    return mask;
}

}

class TestX11Hotkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(QFile::exists(qEnvironmentVariable("QUORVEL_BUILD_DIR") + QStringLiteral("/tests/x11keyclient")));
    }

    // A failed case must not leave CapsLock or NumLock on for the next ones, or keys held down.
    void cleanup()
    {
        xdotool({ QStringLiteral("keyup"), QStringLiteral("alt"), QStringLiteral("ctrl"), QStringLiteral("3"),
                  QStringLiteral("x") });
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        const uint16_t state = modifierState(connection);
        xcb_disconnect(connection);
        if (state & XCB_MOD_MASK_LOCK)
            key(QStringLiteral("Caps_Lock"));
        if (state & XCB_MOD_MASK_2)
            key(QStringLiteral("Num_Lock"));
    }

    void backendIsChosenFromThePlatform()
    {
        WindowsHotkey hotkey;
        QVERIFY(hotkey.keyboard()->isAvailable());
        QVERIFY(qobject_cast<X11GlobalKeyboard *>(hotkey.keyboard()));
        QVERIFY(hotkey.start());
    }

    void hotkeyReachesUsWhileAnotherWindowHasFocus()
    {
        OtherClient window({ QStringLiteral("focus") });
        QVERIFY(window.waitForLine(QStringLiteral("focused")));
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());

        key(QStringLiteral("alt+3"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:pen")));
        // A plain letter still reaches the focused window; the hotkey's "3" did not.
        key(QStringLiteral("x"));
        const QString xLine = QStringLiteral("key %1").arg(keycodeOf(keyboard->connection(), XK_x));
        QVERIFY(window.waitForLine(xLine));
        QVERIFY2(!window.lines().contains(QStringLiteral("key %1").arg(keycodeOf(keyboard->connection(), XK_3))),
                 qPrintable(window.lines().join(',')));
        QCOMPARE(recorder.events.count(QStringLiteral("tool:pen")), 1);
    }

    void hotkeyWorksWithNumLockAndCapsLock()
    {
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());
        key(QStringLiteral("Num_Lock"));
        QVERIFY(QTest::qWaitFor([&] { return modifierState(keyboard->connection()) & XCB_MOD_MASK_2; }, 5000));
        key(QStringLiteral("alt+3"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:pen")));
        key(QStringLiteral("Caps_Lock"));
        key(QStringLiteral("ctrl+shift+k"));
        QVERIFY(recorder.waitFor(QStringLiteral("clear")));
        key(QStringLiteral("Caps_Lock"));
        key(QStringLiteral("Num_Lock"));
        QVERIFY(QTest::qWaitFor([&] { return !(modifierState(keyboard->connection()) & XCB_MOD_MASK_2); }, 5000));
        key(QStringLiteral("alt+3"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:pen"), 2));
    }

    // A passive grab matches the lock modifiers exactly: each lock state needs its own grab.
    void hotkeyFiresInEveryLockState_data()
    {
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<bool>("numLock");

        QTest::newRow("no lock") << false << false;
        QTest::newRow("CapsLock") << true << false;
        QTest::newRow("NumLock") << false << true;
        QTest::newRow("CapsLock and NumLock") << true << true;
    }
    void hotkeyFiresInEveryLockState()
    {
        QFETCH(bool, capsLock);
        QFETCH(bool, numLock);
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());
        if (capsLock)
            key(QStringLiteral("Caps_Lock"));
        if (numLock)
            key(QStringLiteral("Num_Lock"));
        const uint16_t locks = (capsLock ? XCB_MOD_MASK_LOCK : 0) | (numLock ? XCB_MOD_MASK_2 : 0);
        QVERIFY(QTest::qWaitFor(
            [&] { return (modifierState(keyboard->connection()) & (XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2)) == locks; },
            10000));
        key(QStringLiteral("ctrl+shift+q"));
        QVERIFY(recorder.waitFor(QStringLiteral("quit")));
        QCOMPARE(recorder.events.count(QStringLiteral("quit")), 1);
    }

    void everyModifierReachesItsBinding_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("conflict");

        QTest::newRow("Win+Shift") << "Win+Shift+P"
                                   << "super+shift+p" << false;
        QTest::newRow("Ctrl+Shift+F12") << "Ctrl+Shift+F12"
                                        << "ctrl+shift+F12" << false;
        QTest::newRow("right-hand keys") << "Ctrl+Alt+H"
                                         << "Control_R+Alt_R+h" << false;
        QTest::newRow("bare function key") << "F9"
                                           << "F9" << false;
        QTest::newRow("Ctrl+digit") << "Ctrl+0"
                                    << "ctrl+0" << false;
        // The server keeps Ctrl+Alt+F12 for switching virtual terminals: a conflict, never a silent dead key.
        QTest::newRow("Ctrl+Alt+F12") << "Ctrl+Alt+F12"
                                      << "ctrl+alt+F12" << true;
    }
    void everyModifierReachesItsBinding()
    {
        QFETCH(QString, sequence);
        QFETCH(QString, pressed);
        QFETCH(bool, conflict);
        QVariantMap bindings = SettingsManager::defaultHotkeys();
        bindings.insert(QStringLiteral("highlighter"), sequence);
        auto hotkey = startHotkeys(bindings);
        QCOMPARE(hotkey->hotkeyHasConflict(QStringLiteral("highlighter")), conflict);
        if (conflict)
            return;
        Recorder recorder(hotkey.get());
        key(pressed);
        QVERIFY(recorder.waitFor(QStringLiteral("tool:highlighter")));
        QVERIFY(recorder.events.contains(QStringLiteral("key:") + sequence));
    }

    void escReachesUsOnlyWhileTheGateIsOpen()
    {
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        key(QStringLiteral("Escape"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:cursor")));

        // F6 behind the Esc marks the point by which a reaction to Esc would have arrived.
        hotkey->setOverlayShortcutsActive(false);
        key(QStringLiteral("Escape"));
        key(QStringLiteral("F6"));
        QVERIFY(recorder.waitFor(QStringLiteral("settings")));
        QCOMPARE(recorder.events.count(QStringLiteral("tool:cursor")), 1);
        QVERIFY(recorder.events.contains(QStringLiteral("key:Esc"))); // still shown as a key press

        hotkey->setOverlayShortcutsActive(true);
        key(QStringLiteral("Escape"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:cursor"), 2));
    }

    void combinationHeldByAnotherClientIsAConflict()
    {
        OtherClient other({ QStringLiteral("grab"), QString::number(XK_q, 16),
                            QString::number(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT) });
        QVERIFY(other.waitForLine(QStringLiteral("grabbed")));
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        QVERIFY(hotkey->hotkeyHasConflict(QStringLiteral("quit")));
        for (const auto &[action, id] : WindowsHotkey::hotkeyIds()) {
            if (action != QLatin1String("quit"))
                QVERIFY2(!hotkey->hotkeyHasConflict(action), qPrintable(action));
        }
        key(QStringLiteral("ctrl+shift+q"));
        QVERIFY(other.waitForLine(QStringLiteral("hotkey")));
        key(QStringLiteral("alt+3"));
        key(QStringLiteral("F6"));
        QVERIFY(recorder.waitFor(QStringLiteral("settings")));
        QVERIFY(recorder.events.contains(QStringLiteral("tool:pen")));
        QVERIFY(!recorder.events.contains(QStringLiteral("quit")));
    }

    void twoOfOurActionsOnOneCombination()
    {
        QVariantMap bindings = SettingsManager::defaultHotkeys();
        bindings.insert(QStringLiteral("arrow"), QStringLiteral("Alt+3"));
        auto hotkey = startHotkeys(bindings);
        Recorder recorder(hotkey.get());
        QVERIFY(!hotkey->hotkeyHasConflict(QStringLiteral("pen")));
        QVERIFY(hotkey->hotkeyHasConflict(QStringLiteral("arrow")));
        key(QStringLiteral("alt+3"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:pen")));
        QVERIFY(!recorder.events.contains(QStringLiteral("tool:arrow")));
    }

    void unproducibleKeyIsAConflict()
    {
        auto hotkey = startHotkeys();
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());
        QVERIFY2(keycodeOf(keyboard->connection(), XK_F20) == 0, "the test keyboard must not have F20");
        QVariantMap bindings = SettingsManager::defaultHotkeys();
        bindings.insert(QStringLiteral("quit"), QStringLiteral("Ctrl+F20"));
        bindings.insert(QStringLiteral("clear"), QStringLiteral("F21"));
        hotkey->setHotkeys(bindings);
        QVERIFY(hotkey->hotkeyHasConflict(QStringLiteral("quit")));
        QVERIFY(hotkey->hotkeyHasConflict(QStringLiteral("clear")));
        Recorder recorder(hotkey.get());
        key(QStringLiteral("alt+3"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:pen")));
    }

    // The grabbing connection hears of a new keymap (through the keyboard extension, which it uses for
    // auto-repeat), so bindings applied afterwards grab the keys as they are now.
    void newKeymapReachesTheGrabs()
    {
        auto hotkey = startHotkeys();
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());
        QVERIFY2(keycodeOf(keyboard->connection(), XK_F20) == 0, "the test keyboard must not have F20");
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(keyboard->connection());
        int spare = 0;
        for (int keycode = 255; keycode >= 8 && !spare; --keycode) {
            bool empty = true;
            for (int column = 0; column < 4; ++column)
                empty = empty && xcb_key_symbols_get_keysym(symbols, xcb_keycode_t(keycode), column) == 0;
            if (empty)
                spare = keycode;
        }
        xcb_key_symbols_free(symbols);
        QVERIFY2(spare, "no keycode without symbols to map F20 onto");

        QVariantMap bindings = SettingsManager::defaultHotkeys();
        bindings.insert(QStringLiteral("quit"), QStringLiteral("Ctrl+F20"));
        hotkey->setHotkeys(bindings);
        QVERIFY(hotkey->hotkeyHasConflict(QStringLiteral("quit")));

        auto xmodmap = [](const QString &expression) {
            QProcess process;
            process.start(QStringLiteral("xmodmap"), { QStringLiteral("-e"), expression });
            QVERIFY(process.waitForFinished(10000));
            QCOMPARE(process.exitCode(), 0);
        };
        xmodmap(QStringLiteral("keycode %1 = F20").arg(spare));
        auto restore = qScopeGuard([&] { xmodmap(QStringLiteral("keycode %1 =").arg(spare)); });
        QVERIFY(QTest::qWaitFor(
            [&] {
                hotkey->setHotkeys(bindings);
                return !hotkey->hotkeyHasConflict(QStringLiteral("quit"));
            },
            10000));
        Recorder recorder(hotkey.get());
        key(QStringLiteral("ctrl+%1").arg(spare));
        QVERIFY(recorder.waitFor(QStringLiteral("quit")));
    }

    void rawKeyPathReportsCombos()
    {
        QVariantMap bindings = SettingsManager::defaultHotkeys();
        bindings.insert(QStringLiteral("clear"), QStringLiteral("Ctrl+Shift+L")); // leave the chord to the hook
        auto hotkey = startHotkeys(bindings);
        Recorder recorder(hotkey.get());

        key(QStringLiteral("ctrl+shift+k"));
        QVERIFY(recorder.waitFor(QStringLiteral("key:Ctrl+Shift+K")));
        QCOMPARE(recorder.events,
                 QStringList(
                     { QStringLiteral("key:Ctrl"), QStringLiteral("key:Shift"), QStringLiteral("key:Ctrl+Shift+K") }));

        recorder.events.clear();
        key(QStringLiteral("k"));
        key(QStringLiteral("Home"));
        QVERIFY(recorder.waitFor(QStringLiteral("key:Home")));
        QCOMPARE(recorder.events, QStringList { QStringLiteral("key:Home") });

        // The right-hand modifiers and Super read as the same names; a registered chord is reported once.
        recorder.events.clear();
        key(QStringLiteral("Super_L+Control_R+Alt_L+F9"));
        key(QStringLiteral("ctrl+shift+l"));
        QVERIFY(recorder.waitFor(QStringLiteral("clear")));
        QCOMPARE(recorder.events.count(QStringLiteral("key:Win+Ctrl+Alt+F9")), 1);
        QCOMPARE(recorder.events.count(QStringLiteral("key:Ctrl+Shift+L")), 1);
    }

    // The hook and the hotkeys read separate connections; the keystroke display must still see the modifier go
    // down before the hotkey's own report, or "Ctrl" would replace "Ctrl+Z" on screen.
    void hotkeyIsReportedAfterItsModifier()
    {
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        QStringList expected;
        for (int i = 1; i <= 5; ++i) {
            key(QStringLiteral("ctrl+z"));
            QVERIFY(recorder.waitFor(QStringLiteral("key:Ctrl+Z"), i));
            expected << QStringLiteral("key:Ctrl") << QStringLiteral("key:Ctrl+Z");
        }
        QCOMPARE(recorder.events, expected);
    }

    void digitsOnTheShiftedLevelReadAsDigits()
    {
        auto hotkey = startHotkeys();
        hotkey->setKeystrokeFilter(true, false, false, false, true);
        Recorder recorder(hotkey.get());
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());
        const xcb_keycode_t one = keycodeOf(keyboard->connection(), XK_1);
        QVERIFY(one != 0);
        // The top row of an AZERTY keyboard: "&" plain, "1" with Shift.
        auto remap = [&](const QString &symbols) {
            QProcess xmodmap;
            xmodmap.start(QStringLiteral("xmodmap"),
                          { QStringLiteral("-e"), QStringLiteral("keycode %1 = %2").arg(one).arg(symbols) });
            QVERIFY(xmodmap.waitForFinished(10000));
            QCOMPARE(xmodmap.exitCode(), 0);
        };
        remap(QStringLiteral("ampersand 1"));
        auto restore = qScopeGuard([&] { remap(QStringLiteral("1 exclam")); });
        // The server tells every client about the new mapping before xmodmap returns, ahead of the key below.
        xdotool({ QStringLiteral("key"), QString::number(one) });
        QVERIFY2(recorder.waitFor(QStringLiteral("key:1")), qPrintable(recorder.events.join(QLatin1Char(','))));
    }

    void heldKeysDoNotRepeat()
    {
        QVariantMap bindings = SettingsManager::defaultHotkeys();
        bindings.insert(QStringLiteral("circle"), QStringLiteral("x"));
        auto restoreRate = fastAutoRepeat();
        RepeatWatch watch;
        QVERIFY(watch.ready());
        auto hotkey = startHotkeys(bindings);
        Recorder recorder(hotkey.get());
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());
        const xcb_keycode_t three = keycodeOf(keyboard->connection(), XK_3);
        const xcb_keycode_t x = keycodeOf(keyboard->connection(), XK_x);
        // Held until the server has repeated the keys a few times.
        xdotool({ QStringLiteral("keydown"), QStringLiteral("alt+3") });
        QVERIFY(QTest::qWaitFor([&] { return watch.repeats(three) >= 3; }, 20000));
        xdotool({ QStringLiteral("keyup"), QStringLiteral("3") });
        xdotool({ QStringLiteral("keyup"), QStringLiteral("alt") });
        xdotool({ QStringLiteral("keydown"), QStringLiteral("x") });
        QVERIFY(QTest::qWaitFor([&] { return watch.repeats(x) >= 3; }, 20000));
        xdotool({ QStringLiteral("keyup"), QStringLiteral("x") });
        key(QStringLiteral("F6"));
        QVERIFY(recorder.waitFor(QStringLiteral("settings")));
        QCOMPARE(recorder.events.count(QStringLiteral("tool:pen")), 1);
        QCOMPARE(recorder.events.count(QStringLiteral("tool:circle")), 1);
        QCOMPARE(recorder.events.count(QStringLiteral("key:Alt")), 1);
        // And a key pressed again after the hold is a new press.
        key(QStringLiteral("alt+3"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:pen"), 2));
    }

    void heldHotkeyFiresOnce_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("repeatingKey");
        QTest::addColumn<QString>("event");

        QTest::newRow("F5") << "F5"
                            << "F5"
                            << "toggle";
        QTest::newRow("Alt+3") << "alt+3"
                               << "3"
                               << "tool:pen";
        QTest::newRow("Ctrl+Shift+K") << "ctrl+shift+k"
                                      << "k"
                                      << "clear";
    }
    void heldHotkeyFiresOnce()
    {
        QFETCH(QString, keys);
        QFETCH(QString, repeatingKey);
        QFETCH(QString, event);
        auto restoreRate = fastAutoRepeat();
        RepeatWatch watch;
        QVERIFY(watch.ready());

        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());
        QVERIFY(keyboard->detectsAutoRepeat());
        const xcb_keycode_t keycode = keycodeOf(
            keyboard->connection(),
            repeatingKey == QLatin1String("F5") ? xcb_keysym_t(XK_F5) : xcb_keysym_t(repeatingKey.at(0).unicode()));

        // Held in the program's own kind of event loop, where the server's events are read one burst at a time.
        xdotool({ QStringLiteral("keydown"), keys });
        auto release = qScopeGuard([&] { xdotool({ QStringLiteral("keyup"), keys }); });
        QVERIFY2(runEventLoopUntil([&] { return watch.repeats(keycode) >= 10; }),
                 qPrintable(QStringLiteral("%1 auto-repeats seen").arg(watch.repeats(keycode))));
        release.dismiss();
        xdotool({ QStringLiteral("keyup"), keys });
        // F6 behind the release marks the point by which every reaction to the hold has arrived.
        key(QStringLiteral("F6"));
        QVERIFY(runEventLoopUntil([&] { return recorder.events.contains(QStringLiteral("settings")); }));
        QCOMPARE(recorder.events.count(event), 1);

        // The release was seen: the next press is a new one.
        key(keys);
        QVERIFY(runEventLoopUntil([&] { return recorder.events.count(event) == 2; }));
    }

    void hookSeesKeysWhileAHotkeyIsHeld()
    {
        auto hotkey = startHotkeys();
        hotkey->setKeystrokeFilter(true, true, true, true, true);
        Recorder recorder(hotkey.get());
        // While a registered combination is held the keyboard is grabbed for it; the hook still sees every key.
        xdotool({ QStringLiteral("keydown"), QStringLiteral("alt+3") });
        QVERIFY(recorder.waitFor(QStringLiteral("tool:pen")));
        key(QStringLiteral("Home"));
        xdotool({ QStringLiteral("keyup"), QStringLiteral("3") });
        xdotool({ QStringLiteral("keyup"), QStringLiteral("alt") });
        QVERIFY(recorder.waitFor(QStringLiteral("key:Alt+Home")));
        // Nothing is left held: the digit alone reads as itself.
        key(QStringLiteral("3"));
        QVERIFY(recorder.waitFor(QStringLiteral("key:3")));
    }

    void modifierHeldAtStartCounts()
    {
        xdotool({ QStringLiteral("keydown"), QStringLiteral("ctrl") });
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        key(QStringLiteral("Home"));
        xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl") });
        QVERIFY(recorder.waitFor(QStringLiteral("key:Ctrl+Home")));
    }

    void hookRemovedAndInstalledAgainFromItsOwnReport()
    {
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        QMetaObject::Connection removal = connect(hotkey.get(), &WindowsHotkey::keystrokeRequested, this,
                                                  [&] { hotkey->removeKeyboardHook(); });
        key(QStringLiteral("ctrl+Home"));
        QVERIFY(recorder.waitFor(QStringLiteral("key:Ctrl")));
        QVERIFY(!hotkey->isKeyboardHookInstalled());
        disconnect(removal);
        QVERIFY(hotkey->installKeyboardHook());
        key(QStringLiteral("ctrl+End"));
        QVERIFY(recorder.waitFor(QStringLiteral("key:Ctrl+End")));
        QCOMPARE(recorder.events.count(QStringLiteral("key:Ctrl+Home")), 0);
    }

    void xErrorsDoNotEndTheProcess()
    {
        auto hotkey = startHotkeys();
        Recorder recorder(hotkey.get());
        auto *keyboard = static_cast<X11GlobalKeyboard *>(hotkey->keyboard());
        // Requests on windows that do not exist: the server answers with errors on the keyboard's connection.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("X11GlobalKeyboard: X error 3 .*"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("X11GlobalKeyboard: X error 3 .*"));
        xcb_map_window(keyboard->connection(), 0x7fffff1);
        xcb_ungrab_key(keyboard->connection(), XCB_GRAB_ANY, 0x7fffff2, XCB_MOD_MASK_ANY);
        xcb_flush(keyboard->connection());
        key(QStringLiteral("alt+3"));
        QVERIFY(recorder.waitFor(QStringLiteral("tool:pen")));
        QVERIFY(keyboard->isAvailable());
    }
};

QTEST_MAIN(TestX11Hotkey)
#include "tst_x11hotkey.moc"
