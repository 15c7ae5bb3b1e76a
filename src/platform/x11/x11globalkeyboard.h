#pragma once

#include "platform/globalkeyboard.h"

#include <QHash>
#include <QVector>

#include <memory>

#include <xcb/xcb.h>

#include <xcb/xcb_keysyms.h>
class QSocketNotifier;

// The global keyboard on an X server, over a connection of its own (so Qt's event handling and other users of
// Qt's connection can neither see nor disturb these grabs and selections). Events are read on the GUI thread.
//
// Hotkeys are passive key grabs on the root window, one per NumLock/CapsLock variant; the server refusing one
// (BadAccess) means another client holds the combination. The hook is XInput2 raw key events on the root window,
// which every client may select without taking the keys away from anyone.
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

    // The connection of this keyboard (tests provoke errors on it); null when unavailable.
    xcb_connection_t *connection() const { return m_connection; }

private:
    struct Grab {
        xcb_keycode_t keycode;
        uint16_t modifiers; // without the lock variants
    };
    struct PendingRelease {
        xcb_keycode_t keycode = 0;
        xcb_timestamp_t time = 0;
        bool raw = false;
    };

    void readEvents();
    void handleEvent(xcb_generic_event_t *event);
    void handleKeyPress(xcb_keycode_t keycode, uint16_t state);
    void handleKeyRelease(xcb_keycode_t keycode);
    void handleRawKey(xcb_keycode_t keycode, bool press);
    void logError(const xcb_generic_error_t *error, const char *request) const;
    bool checkConnection();
    void loadModifierMasks();
    QVector<xcb_keycode_t> keycodesFor(uint32_t keysym) const;
    uint16_t lockVariant(int index) const;
    void ungrab(const QVector<Grab> &grabs);
    void drainQueuedSoon();

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_key_symbols_t *m_symbols = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_connectionLost = false;
    bool m_drainQueued = false;

    uint8_t m_xiOpcode = 0;
    bool m_hookInstalled = false;

    uint16_t m_altMask = XCB_MOD_MASK_1;
    uint16_t m_winMask = XCB_MOD_MASK_4;
    uint16_t m_numLockMask = XCB_MOD_MASK_2;

    QHash<int, QVector<Grab>> m_grabs;
    // Grabbed keys held down, so that auto-repeat does not fire a hotkey again.
    QHash<xcb_keycode_t, bool> m_grabbedDown;
    // Keys held down as the hook saw them, with their virtual-key codes at the time of the press.
    QHash<xcb_keycode_t, int> m_rawDown;
    // A release that may be the first half of an auto-repeat (a release and a press with the same time).
    PendingRelease m_pendingRelease;
};
