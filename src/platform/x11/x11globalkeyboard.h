#pragma once

#include "platform/globalkeyboard.h"

#include <QByteArray>
#include <QHash>
#include <QVector>

#include <memory>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

class QSocketNotifier;

// The global keyboard on an X server, over connections of its own (so Qt's event handling and other users of
// Qt's connection can neither see nor disturb these grabs and selections). Events are read on the GUI thread.
//
// Hotkeys are passive key grabs on the root window, one per NumLock/CapsLock variant; the server refusing one
// (BadAccess) means another client holds the combination. The hook is XInput2 raw key events on the root window,
// read on a second connection: the server withholds raw events from the client whose grab is active, so a single
// connection would lose the keys pressed and released while a hotkey is held.
class X11GlobalKeyboard : public GlobalKeyboard
{
    Q_OBJECT

public:
    // Connects to `displayName`, or to $DISPLAY when it is empty.
    explicit X11GlobalKeyboard(const QByteArray &displayName = QByteArray(), QObject *parent = nullptr);
    ~X11GlobalKeyboard() override;

    bool isAvailable() const override;
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override;
    void unregisterHotkey(int id) override;
    bool installHook() override;
    void removeHook() override;
    bool isHookInstalled() const override { return m_hookInstalled; }
    bool isKeyDown(int virtualKey) const override;

    // Whether the server tells auto-repeat apart for us (the keyboard extension's detectable auto-repeat); without
    // it a release followed at once by a press of the same time is taken for auto-repeat.
    bool detectsAutoRepeat() const { return m_detectableAutoRepeat; }

    // The connection that holds the grabs (tests provoke errors on it); null when unavailable.
    xcb_connection_t *connection() const { return m_grabLink.connection; }

private:
    // One connection to the server with its keyboard mapping, read when its socket has data.
    struct Link {
        xcb_connection_t *connection = nullptr;
        xcb_window_t root = 0;
        xcb_key_symbols_t *symbols = nullptr;
        QSocketNotifier *notifier = nullptr; // a child of the keyboard
        bool lost = false;
        bool drainQueued = false;
    };
    struct Grab {
        xcb_keycode_t keycode;
        uint16_t modifiers; // without the lock variants
    };
    struct PendingRelease {
        xcb_keycode_t keycode = 0;
        xcb_timestamp_t time = 0;
    };

    bool openLink(Link &link, void (X11GlobalKeyboard::*reader)());
    void closeLink(Link &link);
    void reloadSymbols(Link &link);
    bool linkUsable(Link &link, const char *what);
    void drainSoon(Link &link, void (X11GlobalKeyboard::*reader)());
    void logError(const xcb_generic_error_t *error, const char *request) const;

    void readGrabEvents();
    void readHookEvents();
    void catchUpHook(xcb_timestamp_t pressTime);
    void handleGrabEvent(xcb_generic_event_t *event);
    void handleHookEvent(xcb_generic_event_t *event);
    void handleKeyPress(xcb_keycode_t keycode, uint16_t state, xcb_timestamp_t time);
    void handleRawKey(xcb_keycode_t keycode, bool press);
    void flushPendingRelease();

    bool enableDetectableAutoRepeat();
    void loadModifierMasks();
    QVector<xcb_keycode_t> keycodesFor(uint32_t keysym) const;
    uint16_t lockVariant(int index) const;
    void ungrab(const QVector<Grab> &grabs);

    QByteArray m_displayName;
    Link m_grabLink;
    Link m_hookLink;
    uint8_t m_xiOpcode = 0;
    bool m_hookInstalled = false;
    bool m_detectableAutoRepeat = false;
    uint8_t m_xkbFirstEvent = 0; // the keyboard extension's event code; 0 without it

    uint16_t m_altMask = XCB_MOD_MASK_1;
    uint16_t m_winMask = XCB_MOD_MASK_4;
    uint16_t m_numLockMask = XCB_MOD_MASK_2;

    QHash<int, QVector<Grab>> m_grabs;
    // Grabbed keys held down, so that auto-repeat does not fire a hotkey again.
    QHash<xcb_keycode_t, bool> m_grabbedDown;
    // Without detectable auto-repeat, auto-repeat of a grabbed key arrives as a release and a press at the same
    // time; a release waits for the next event to tell.
    PendingRelease m_pendingRelease;
    // Keys held down as the hook saw them, with their virtual-key codes at the time of the press.
    QHash<xcb_keycode_t, int> m_rawDown;
    // The server time of the last raw key event the hook has read.
    xcb_timestamp_t m_lastRawTime = 0;
    bool m_rawTimeKnown = false;
};
