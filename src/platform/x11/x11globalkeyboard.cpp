#include "platform/x11/x11globalkeyboard.h"

#include "platform/windows/windowshotkey.h"
#include "platform/x11/x11keymap.h"
#include "platform/x11/xcbreply.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QSocketNotifier>

#include <X11/keysym.h>
#include <cstdlib>
#include <xcb/xinput.h>
// The header names a member after a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

// Off unless asked for ("quorvel.x11keyboard.debug=true"): one line per auto-repeat of a held hotkey.
Q_LOGGING_CATEGORY(lcX11Keyboard, "quorvel.x11keyboard", QtInfoMsg)

namespace {

constexpr uint16_t kCoreModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL;
// XF86Switch_VT_1 to XF86Switch_VT_12
constexpr xcb_keysym_t kSwitchVtFirst = 0x1008FE01;
constexpr xcb_keysym_t kSwitchVtLast = 0x1008FE0C;

struct RawKeySelection {
    xcb_input_event_mask_t head;
    uint32_t mask;
};

}

X11GlobalKeyboard::X11GlobalKeyboard(const QByteArray &displayName, QObject *parent)
    : GlobalKeyboard(parent)
    , m_displayName(displayName)
{
    if (!openLink(m_grabLink, &X11GlobalKeyboard::readGrabEvents))
        return;
    loadModifierMasks();
    m_detectableAutoRepeat = enableDetectableAutoRepeat();
}

X11GlobalKeyboard::~X11GlobalKeyboard()
{
    removeHook();
    if (m_grabLink.connection && !m_grabLink.lost) {
        for (const auto &grabs : std::as_const(m_grabs))
            ungrab(grabs);
        xcb_flush(m_grabLink.connection);
    }
    closeLink(m_grabLink);
}

bool X11GlobalKeyboard::openLink(Link &link, void (X11GlobalKeyboard::*reader)())
{
    int screenNumber = 0;
    link.connection = xcb_connect(m_displayName.isEmpty() ? nullptr : m_displayName.constData(), &screenNumber);
    if (!link.connection || xcb_connection_has_error(link.connection)) {
        qWarning("X11GlobalKeyboard: cannot connect to the X server");
        closeLink(link);
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(link.connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    link.root = screens.data->root;
    link.symbols = xcb_key_symbols_alloc(link.connection);
    link.lost = false;
    link.notifier = new QSocketNotifier(xcb_get_file_descriptor(link.connection), QSocketNotifier::Read, this);
    connect(link.notifier, &QSocketNotifier::activated, this, reader);
    return true;
}

void X11GlobalKeyboard::closeLink(Link &link)
{
    // The link may be closed from inside its own notifier's signal (a handler removing the hook).
    if (link.notifier) {
        link.notifier->setEnabled(false);
        link.notifier->deleteLater();
        link.notifier = nullptr;
    }
    if (link.symbols)
        xcb_key_symbols_free(link.symbols);
    link.symbols = nullptr;
    if (link.connection)
        xcb_disconnect(link.connection);
    link.connection = nullptr;
    link.lost = false;
}

void X11GlobalKeyboard::reloadSymbols(Link &link)
{
    // A fresh table, not xcb_refresh_keyboard_mapping: that one keeps a mapping still being fetched from before
    // the change, so a table that had not been read yet would stay stale for good.
    if (link.symbols)
        xcb_key_symbols_free(link.symbols);
    link.symbols = xcb_key_symbols_alloc(link.connection);
}

bool X11GlobalKeyboard::linkUsable(Link &link, const char *what)
{
    if (!link.connection || link.lost)
        return false;
    if (int error = xcb_connection_has_error(link.connection)) {
        // The display went away. The rest of the program decides what that means; here we only stop listening.
        qWarning("X11GlobalKeyboard: connection to the X server lost (error %d); %s off", error, what);
        link.lost = true;
        if (link.notifier)
            link.notifier->setEnabled(false);
        return false;
    }
    return true;
}

void X11GlobalKeyboard::drainSoon(Link &link, void (X11GlobalKeyboard::*reader)())
{
    // Synchronous requests read the events that arrived meanwhile into xcb's queue, where the socket notifier
    // would not see them.
    if (link.drainQueued)
        return;
    link.drainQueued = true;
    QMetaObject::invokeMethod(this, reader, Qt::QueuedConnection);
}

bool X11GlobalKeyboard::enableDetectableAutoRepeat()
{
    // Without it the server sends a held key as release and press pairs, which may reach us in separate reads and
    // look like the key being pressed again. The flag belongs to this connection alone.
    xcb_connection_t *c = m_grabLink.connection;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!extension || !extension->present) {
        qWarning("X11GlobalKeyboard: the X server has no keyboard extension; held hotkeys are told by timing");
        return false;
    }
    XcbPtr<xcb_xkb_use_extension_reply_t> use(xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    if (!use || !use->supported) {
        qWarning("X11GlobalKeyboard: the keyboard extension refused version %d.%d; held hotkeys are told by timing",
                 XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
        return false;
    }
    // A client of the extension gets the core MappingNotify only for the parts of the map it selected, and for
    // a new keyboard only the extension's own event: without this selection a new keymap or modifier map would
    // never reach the grabs.
    m_xkbFirstEvent = extension->first_event;
    constexpr uint16_t kMapEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    constexpr uint16_t kMapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS
        | XCB_XKB_MAP_PART_MODIFIER_MAP;
    if (XcbPtr<xcb_generic_error_t> error {
            xcb_request_check(c,
                              xcb_xkb_select_events_checked(c, XCB_XKB_ID_USE_CORE_KBD, kMapEvents, 0, kMapEvents,
                                                            kMapParts, kMapParts, nullptr)) })
        logError(error.get(), "XkbSelectEvents");
    const xcb_xkb_per_client_flags_cookie_t cookie = xcb_xkb_per_client_flags(
        c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
        XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
    xcb_generic_error_t *error = nullptr;
    XcbPtr<xcb_xkb_per_client_flags_reply_t> flags(xcb_xkb_per_client_flags_reply(c, cookie, &error));
    if (error) {
        logError(error, "XkbPerClientFlags");
        std::free(error);
    }
    if (!flags || !(flags->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT)) {
        qWarning("X11GlobalKeyboard: no detectable auto-repeat; held hotkeys are told by timing");
        return false;
    }
    return true;
}

bool X11GlobalKeyboard::isAvailable() const
{
    return m_grabLink.connection && !m_grabLink.lost;
}

void X11GlobalKeyboard::logError(const xcb_generic_error_t *error, const char *request) const
{
    qWarning("X11GlobalKeyboard: X error %d on %s (major %d, minor %d, resource 0x%x)", int(error->error_code), request,
             int(error->major_code), int(error->minor_code), unsigned(error->resource_id));
}

void X11GlobalKeyboard::loadModifierMasks()
{
    xcb_connection_t *c = m_grabLink.connection;
    XcbPtr<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (!reply)
        return;
    const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    bool altFound = false;
    bool winFound = false;
    bool numLockFound = false;
    // Shift, Lock and Control are fixed; Alt, Win and NumLock live on whichever of Mod1 to Mod5 holds them.
    for (int modifier = 3; modifier < 8; ++modifier) {
        const uint16_t mask = uint16_t(1u << modifier);
        for (int k = 0; k < perModifier; ++k) {
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + k];
            if (keycode == 0)
                continue;
            for (int column = 0; column < 4; ++column) {
                const xcb_keysym_t sym = xcb_key_symbols_get_keysym(m_grabLink.symbols, keycode, column);
                if (!altFound && (sym == XK_Alt_L || sym == XK_Alt_R)) {
                    m_altMask = mask;
                    altFound = true;
                } else if (!winFound && (sym == XK_Super_L || sym == XK_Super_R)) {
                    m_winMask = mask;
                    winFound = true;
                } else if (!numLockFound && sym == XK_Num_Lock) {
                    m_numLockMask = mask;
                    numLockFound = true;
                }
            }
        }
    }
}

QVector<xcb_keycode_t> X11GlobalKeyboard::keycodesFor(uint32_t keysym) const
{
    QVector<xcb_keycode_t> result;
    if (!m_grabLink.symbols || keysym == 0)
        return result;
    XcbPtr<xcb_keycode_t> keycodes(xcb_key_symbols_get_keycode(m_grabLink.symbols, keysym));
    for (const xcb_keycode_t *k = keycodes.get(); k && *k != XCB_NO_SYMBOL; ++k) {
        if (!result.contains(*k))
            result << *k;
    }
    return result;
}

uint16_t X11GlobalKeyboard::lockVariant(int index) const
{
    // A passive grab matches the modifier state exactly, so CapsLock and NumLock each need their own grab.
    switch (index) {
    case 0: return 0;
    case 1: return XCB_MOD_MASK_LOCK;
    case 2: return m_numLockMask;
    default: return uint16_t(XCB_MOD_MASK_LOCK | m_numLockMask);
    }
}

bool X11GlobalKeyboard::registerHotkey(int id, unsigned modifiers, unsigned key)
{
    unregisterHotkey(id);
    if (!linkUsable(m_grabLink, "hotkeys"))
        return false;
    xcb_connection_t *c = m_grabLink.connection;

    const QVector<xcb_keycode_t> keycodes = keycodesFor(X11Keymap::keysymFromVirtualKey(int(key)));
    if (keycodes.isEmpty()) {
        qWarning("X11GlobalKeyboard: no key on the keyboard produces virtual key %u", key);
        return false;
    }
    uint16_t mask = 0;
    if (modifiers & WinKeys::ModShift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & WinKeys::ModControl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & WinKeys::ModAlt)
        mask |= m_altMask;
    if (modifiers & WinKeys::ModWin)
        mask |= m_winMask;

    // Ctrl+Alt+F1 to F12 switch virtual terminals where the keymap says so; the server never hands them on.
    if ((mask & XCB_MOD_MASK_CONTROL) && (mask & m_altMask)) {
        for (xcb_keycode_t keycode : keycodes) {
            for (int column = 0; column < 8; ++column) {
                const xcb_keysym_t sym = xcb_key_symbols_get_keysym(m_grabLink.symbols, keycode, column);
                if (sym >= kSwitchVtFirst && sym <= kSwitchVtLast) {
                    qWarning("X11GlobalKeyboard: Ctrl+Alt with virtual key %u switches virtual terminals", key);
                    return false;
                }
            }
        }
    }

    // The server lets a client grab a combination twice; for us that is two actions on one key, a conflict.
    for (auto it = m_grabs.constBegin(); it != m_grabs.constEnd(); ++it) {
        for (const Grab &held : it.value()) {
            if (held.modifiers == mask && keycodes.contains(held.keycode))
                return false;
        }
    }

    struct Pending {
        xcb_keycode_t keycode;
        uint16_t modifiers;
        xcb_void_cookie_t cookie;
    };
    QVector<Pending> pending;
    for (xcb_keycode_t keycode : keycodes) {
        for (int v = 0; v < 4; ++v) {
            const uint16_t withLocks = uint16_t(mask | lockVariant(v));
            pending.push_back({ keycode, withLocks,
                                xcb_grab_key_checked(c, 1, m_grabLink.root, withLocks, keycode, XCB_GRAB_MODE_ASYNC,
                                                     XCB_GRAB_MODE_ASYNC) });
        }
    }
    bool refused = false;
    QVector<Pending> granted;
    for (const Pending &p : pending) {
        XcbPtr<xcb_generic_error_t> error(xcb_request_check(c, p.cookie));
        if (!error) {
            granted << p;
            continue;
        }
        refused = true;
        if (error->error_code != XCB_ACCESS)
            logError(error.get(), "GrabKey");
    }
    drainSoon(m_grabLink, &X11GlobalKeyboard::readGrabEvents);
    if (refused) {
        for (const Pending &p : granted)
            xcb_ungrab_key(c, p.keycode, m_grabLink.root, p.modifiers);
        xcb_flush(c);
        linkUsable(m_grabLink, "hotkeys");
        return false;
    }
    QVector<Grab> grabs;
    for (xcb_keycode_t keycode : keycodes)
        grabs << Grab { keycode, mask };
    m_grabs.insert(id, grabs);
    return true;
}

void X11GlobalKeyboard::ungrab(const QVector<Grab> &grabs)
{
    for (const Grab &grab : grabs) {
        for (int v = 0; v < 4; ++v)
            xcb_ungrab_key(m_grabLink.connection, grab.keycode, m_grabLink.root,
                           uint16_t(grab.modifiers | lockVariant(v)));
    }
}

void X11GlobalKeyboard::unregisterHotkey(int id)
{
    const QVector<Grab> grabs = m_grabs.take(id);
    if (grabs.isEmpty() || !linkUsable(m_grabLink, "hotkeys"))
        return;
    ungrab(grabs);
    xcb_flush(m_grabLink.connection);
}

bool X11GlobalKeyboard::installHook()
{
    if (m_hookInstalled)
        return true;
    if (!isAvailable() || !openLink(m_hookLink, &X11GlobalKeyboard::readHookEvents))
        return false;
    xcb_connection_t *c = m_hookLink.connection;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_input_id);
    XcbPtr<xcb_input_xi_query_version_reply_t> version;
    if (extension && extension->present)
        version.reset(xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr));
    if (!version || version->major_version < 2) {
        qWarning("X11GlobalKeyboard: the X server has no XInput 2; no keyboard hook");
        closeLink(m_hookLink);
        return false;
    }
    m_xiOpcode = extension->major_opcode;
    RawKeySelection selection { { XCB_INPUT_DEVICE_ALL_MASTER, 1 },
                                XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE };
    XcbPtr<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_input_xi_select_events_checked(c, m_hookLink.root, 1, &selection.head)));
    if (error) {
        logError(error.get(), "XISelectEvents");
        closeLink(m_hookLink);
        return false;
    }
    // Keys already held (a modifier kept down while the program starts) count from the start.
    m_rawDown.clear();
    XcbPtr<xcb_query_keymap_reply_t> keymap(xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr));
    for (int keycode = 8; keymap && keycode < 256; ++keycode) {
        if (keymap->keys[keycode / 8] & (1u << (keycode % 8)))
            m_rawDown.insert(xcb_keycode_t(keycode),
                             X11Keymap::virtualKeyFromKeysym(
                                 xcb_key_symbols_get_keysym(m_hookLink.symbols, xcb_keycode_t(keycode), 0)));
    }
    drainSoon(m_hookLink, &X11GlobalKeyboard::readHookEvents);
    m_hookInstalled = true;
    return true;
}

void X11GlobalKeyboard::removeHook()
{
    if (!m_hookInstalled)
        return;
    m_hookInstalled = false;
    m_rawDown.clear();
    // Closing the connection ends its selection.
    closeLink(m_hookLink);
}

bool X11GlobalKeyboard::isKeyDown(int virtualKey) const
{
    // The hook keeps the held keys in event order, which a query of the server could not: by the time an event
    // is read the keys may have been let go.
    auto held = [this](int vk) {
        for (int down : m_rawDown) {
            if (down == vk)
                return true;
        }
        return false;
    };
    switch (virtualKey) {
    case WinKeys::Shift: return held(WinKeys::LeftShift) || held(WinKeys::RightShift);
    case WinKeys::Control: return held(WinKeys::LeftControl) || held(WinKeys::RightControl);
    case WinKeys::Menu: return held(WinKeys::LeftMenu) || held(WinKeys::RightMenu);
    default: return held(virtualKey);
    }
}

void X11GlobalKeyboard::readGrabEvents()
{
    m_grabLink.drainQueued = false;
    if (!linkUsable(m_grabLink, "hotkeys"))
        return;
    while (xcb_generic_event_t *raw = xcb_poll_for_event(m_grabLink.connection)) {
        XcbPtr<xcb_generic_event_t> event(raw);
        handleGrabEvent(event.get());
    }
    // A release with no press right behind it is a real release.
    flushPendingRelease();
    linkUsable(m_grabLink, "hotkeys");
}

void X11GlobalKeyboard::flushPendingRelease()
{
    if (m_pendingRelease.keycode)
        m_grabbedDown.remove(m_pendingRelease.keycode);
    m_pendingRelease = {};
}

void X11GlobalKeyboard::handleGrabEvent(xcb_generic_event_t *event)
{
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS) {
        auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
        if (m_pendingRelease.keycode == press->detail && m_pendingRelease.time == press->time) {
            m_pendingRelease = {}; // auto-repeat: the key is still held
            qCDebug(lcX11Keyboard, "X11GlobalKeyboard: auto-repeat of key %d", int(press->detail));
            return;
        }
        flushPendingRelease();
        handleKeyPress(press->detail, press->state, press->time);
        return;
    }
    flushPendingRelease();
    switch (type) {
    case 0: logError(reinterpret_cast<xcb_generic_error_t *>(event), "a request"); return;
    case XCB_KEY_RELEASE: {
        auto *release = reinterpret_cast<xcb_key_release_event_t *>(event);
        if (m_detectableAutoRepeat)
            m_grabbedDown.remove(release->detail); // auto-repeat sends presses only: every release is real
        else
            m_pendingRelease = { release->detail, release->time };
        return;
    }
    case XCB_MAPPING_NOTIFY: {
        auto *mapping = reinterpret_cast<xcb_mapping_notify_event_t *>(event);
        if (mapping->request == XCB_MAPPING_KEYBOARD)
            reloadSymbols(m_grabLink);
        if (mapping->request == XCB_MAPPING_MODIFIER || mapping->request == XCB_MAPPING_KEYBOARD)
            loadModifierMasks();
        return;
    }
    default:
        if (m_xkbFirstEvent && type == m_xkbFirstEvent) {
            // Every event of the keyboard extension shares one code; the second byte tells which one it is. A
            // changed map also comes as the core MappingNotify above.
            const uint8_t xkbType = reinterpret_cast<const uint8_t *>(event)[1];
            if (xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY) {
                reloadSymbols(m_grabLink);
                loadModifierMasks();
            }
        }
        return;
    }
}

void X11GlobalKeyboard::handleKeyPress(xcb_keycode_t keycode, uint16_t state, xcb_timestamp_t time)
{
    if (m_grabbedDown.value(keycode, false)) {
        // A press of a key already down is auto-repeat: a registered hotkey fires once.
        qCDebug(lcX11Keyboard, "X11GlobalKeyboard: auto-repeat of key %d", int(keycode));
        return;
    }
    // Before the bindings are walked: the hook's receivers may change them.
    catchUpHook(time);
    const uint16_t modifiers = state & (kCoreModifiers | m_altMask | m_winMask);
    for (auto it = m_grabs.constBegin(); it != m_grabs.constEnd(); ++it) {
        for (const Grab &grab : it.value()) {
            if (grab.keycode == keycode && grab.modifiers == modifiers) {
                m_grabbedDown.insert(keycode, true);
                emit hotkeyPressed(it.key());
                return;
            }
        }
    }
}

void X11GlobalKeyboard::catchUpHook(xcb_timestamp_t pressTime)
{
    // The hook reads its raw events on a connection of its own, so the modifier pressed just before a hotkey may
    // not have been read when the hotkey arrives; seen after it, "Ctrl" would replace the hotkey's "Ctrl+Z" on the
    // keystroke display. A round trip on the hook's connection brings in every raw event the server sent it before
    // this press, and the hook sees them first, in the order the keys went down.
    if (!m_hookInstalled || !m_hookLink.connection)
        return;
    // What has arrived already may reach as far as this press (the raw event of the same key carries its time):
    // then nothing earlier can be missing, and a storm of hotkeys costs no round trip each.
    readHookEvents();
    if (m_rawTimeKnown && int32_t(m_lastRawTime - pressTime) >= 0)
        return;
    if (!m_hookInstalled || !m_hookLink.connection)
        return;
    xcb_connection_t *c = m_hookLink.connection;
    XcbPtr<xcb_get_input_focus_reply_t> reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    readHookEvents();
}

void X11GlobalKeyboard::readHookEvents()
{
    m_hookLink.drainQueued = false;
    if (!linkUsable(m_hookLink, "the keyboard hook")) {
        m_hookInstalled = false;
        m_rawDown.clear();
        return;
    }
    // The handlers may remove the hook (and close this connection) from inside a signal.
    while (m_hookInstalled && m_hookLink.connection) {
        XcbPtr<xcb_generic_event_t> event(xcb_poll_for_event(m_hookLink.connection));
        if (!event)
            break;
        handleHookEvent(event.get());
    }
}

void X11GlobalKeyboard::handleHookEvent(xcb_generic_event_t *event)
{
    const uint8_t type = event->response_type & 0x7f;
    if (type == 0) {
        logError(reinterpret_cast<xcb_generic_error_t *>(event), "a request of the keyboard hook");
    } else if (type == XCB_MAPPING_NOTIFY) {
        if (reinterpret_cast<xcb_mapping_notify_event_t *>(event)->request == XCB_MAPPING_KEYBOARD)
            reloadSymbols(m_hookLink);
    } else if (type == XCB_GE_GENERIC) {
        auto *ge = reinterpret_cast<xcb_ge_generic_event_t *>(event);
        if (ge->extension != m_xiOpcode)
            return;
        // Press and release share the raw event layout.
        auto *raw = reinterpret_cast<xcb_input_raw_key_press_event_t *>(event);
        if (ge->event_type == XCB_INPUT_RAW_KEY_PRESS || ge->event_type == XCB_INPUT_RAW_KEY_RELEASE) {
            m_lastRawTime = raw->time;
            m_rawTimeKnown = true;
        }
        if (ge->event_type == XCB_INPUT_RAW_KEY_PRESS)
            handleRawKey(xcb_keycode_t(raw->detail), true);
        else if (ge->event_type == XCB_INPUT_RAW_KEY_RELEASE)
            handleRawKey(xcb_keycode_t(raw->detail), false);
    }
}

void X11GlobalKeyboard::handleRawKey(xcb_keycode_t keycode, bool press)
{
    if (!press) {
        const auto it = m_rawDown.constFind(keycode);
        if (it == m_rawDown.constEnd())
            return;
        const int virtualKey = it.value();
        m_rawDown.erase(it);
        if (virtualKey)
            emit keyEvent(virtualKey, false);
        return;
    }
    if (m_rawDown.contains(keycode))
        return; // auto-repeat of a held key
    int virtualKey = X11Keymap::virtualKeyFromKeysym(xcb_key_symbols_get_keysym(m_hookLink.symbols, keycode, 0));
    if (virtualKey == 0) {
        // Layouts such as AZERTY put the digits on the shifted level of the top row.
        const int shifted = X11Keymap::virtualKeyFromKeysym(xcb_key_symbols_get_keysym(m_hookLink.symbols, keycode, 1));
        if (shifted >= '0' && shifted <= '9')
            virtualKey = shifted;
    }
    m_rawDown.insert(keycode, virtualKey);
    if (virtualKey)
        emit keyEvent(virtualKey, true);
}
