#include "platform/x11/x11globalkeyboard.h"

#include "platform/windows/windowshotkey.h"
#include "platform/x11/x11keymap.h"

#include <QDebug>
#include <QMetaObject>
#include <QSocketNotifier>

#include <X11/keysym.h>
#include <cstdlib>
#include <xcb/xcb_keysyms.h>
#include <xcb/xinput.h>

namespace {

template <typename T>
struct FreeDeleter {
    void operator()(T *p) const { std::free(p); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter<T>>;

constexpr uint16_t kCoreModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL;

}

X11GlobalKeyboard::X11GlobalKeyboard(const QByteArray &displayName, QObject *parent)
    : GlobalKeyboard(parent)
{
    int screenNumber = 0;
    m_connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (!m_connection || xcb_connection_has_error(m_connection)) {
        qWarning("X11GlobalKeyboard: cannot connect to the X server");
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
    m_symbols = xcb_key_symbols_alloc(m_connection);
    loadModifierMasks();

    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &X11GlobalKeyboard::readEvents);
}

X11GlobalKeyboard::~X11GlobalKeyboard()
{
    m_notifier.reset();
    if (!m_connection)
        return;
    if (!m_connectionLost) {
        for (const auto &grabs : std::as_const(m_grabs))
            ungrab(grabs);
        removeHook();
        xcb_flush(m_connection);
    }
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_connection);
}

bool X11GlobalKeyboard::isAvailable() const
{
    return m_connection && !m_connectionLost;
}

bool X11GlobalKeyboard::checkConnection()
{
    if (!m_connection || m_connectionLost)
        return false;
    if (int error = xcb_connection_has_error(m_connection)) {
        // The display went away. The rest of the program decides what that means; we only stop listening.
        qWarning("X11GlobalKeyboard: connection to the X server lost (error %d); hotkeys and the hook are off",
                 error);
        m_connectionLost = true;
        m_hookInstalled = false;
        m_grabs.clear();
        if (m_notifier)
            m_notifier->setEnabled(false);
        return false;
    }
    return true;
}

void X11GlobalKeyboard::logError(const xcb_generic_error_t *error, const char *request) const
{
    qWarning("X11GlobalKeyboard: X error %d on %s (major %d, minor %d, resource 0x%x)", int(error->error_code),
             request, int(error->major_code), int(error->minor_code), unsigned(error->resource_id));
}

void X11GlobalKeyboard::loadModifierMasks()
{
    XcbPtr<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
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
                const xcb_keysym_t sym = xcb_key_symbols_get_keysym(m_symbols, keycode, column);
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
    if (!m_symbols || keysym == 0)
        return result;
    XcbPtr<xcb_keycode_t> keycodes(xcb_key_symbols_get_keycode(m_symbols, keysym));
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
    if (!checkConnection())
        return false;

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

    // The server lets a client grab a combination twice; for us that is two actions on one key, a conflict.
    for (auto it = m_grabs.constBegin(); it != m_grabs.constEnd(); ++it) {
        for (const Grab &held : it.value()) {
            if (held.modifiers == mask && keycodes.contains(held.keycode))
                return false;
        }
    }

    struct Pending {
        Grab grab;
        uint16_t variant;
        xcb_void_cookie_t cookie;
    };
    QVector<Pending> pending;
    for (xcb_keycode_t keycode : keycodes) {
        for (int v = 0; v < 4; ++v) {
            const uint16_t variant = lockVariant(v);
            pending.push_back({ { keycode, mask }, variant,
                                xcb_grab_key_checked(m_connection, 1, m_root, mask | variant, keycode,
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC) });
        }
    }
    bool refused = false;
    QVector<Pending> granted;
    for (const Pending &p : pending) {
        XcbPtr<xcb_generic_error_t> error(xcb_request_check(m_connection, p.cookie));
        if (!error) {
            granted << p;
            continue;
        }
        refused = true;
        if (error->error_code != XCB_ACCESS)
            logError(error.get(), "GrabKey");
    }
    drainQueuedSoon();
    if (refused) {
        for (const Pending &p : granted)
            xcb_ungrab_key(m_connection, p.grab.keycode, m_root, uint16_t(p.grab.modifiers | p.variant));
        xcb_flush(m_connection);
        checkConnection();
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
            xcb_ungrab_key(m_connection, grab.keycode, m_root, uint16_t(grab.modifiers | lockVariant(v)));
    }
}

void X11GlobalKeyboard::unregisterHotkey(int id)
{
    const QVector<Grab> grabs = m_grabs.take(id);
    if (grabs.isEmpty() || !checkConnection())
        return;
    ungrab(grabs);
    xcb_flush(m_connection);
}

bool X11GlobalKeyboard::installHook()
{
    if (m_hookInstalled)
        return true;
    if (!checkConnection())
        return false;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(m_connection, &xcb_input_id);
    if (!extension || !extension->present) {
        qWarning("X11GlobalKeyboard: the X server has no XInput extension; no keyboard hook");
        return false;
    }
    m_xiOpcode = extension->major_opcode;
    XcbPtr<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
        m_connection, xcb_input_xi_query_version(m_connection, 2, 2), nullptr));
    if (!version || version->major_version < 2) {
        qWarning("X11GlobalKeyboard: the X server has no XInput 2; no keyboard hook");
        return false;
    }
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection { { XCB_INPUT_DEVICE_ALL_MASTER, 1 },
                  XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE };
    XcbPtr<xcb_generic_error_t> error(
        xcb_request_check(m_connection, xcb_input_xi_select_events_checked(m_connection, m_root, 1, &selection.head)));
    drainQueuedSoon();
    if (error) {
        logError(error.get(), "XISelectEvents");
        return false;
    }
    m_rawDown.clear();
    m_hookInstalled = true;
    return true;
}

void X11GlobalKeyboard::removeHook()
{
    if (!m_hookInstalled)
        return;
    m_hookInstalled = false;
    m_rawDown.clear();
    if (!checkConnection())
        return;
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection { { XCB_INPUT_DEVICE_ALL_MASTER, 1 }, 0 };
    xcb_input_xi_select_events(m_connection, m_root, 1, &selection.head);
    xcb_flush(m_connection);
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

void X11GlobalKeyboard::drainQueuedSoon()
{
    // Synchronous requests read whatever events arrived meanwhile into xcb's queue, where the socket notifier
    // would not see them.
    if (m_drainQueued)
        return;
    m_drainQueued = true;
    QMetaObject::invokeMethod(this, &X11GlobalKeyboard::readEvents, Qt::QueuedConnection);
}

void X11GlobalKeyboard::readEvents()
{
    m_drainQueued = false;
    if (!checkConnection())
        return;
    while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
        XcbPtr<xcb_generic_event_t> event(raw);
        handleEvent(event.get());
        if (!m_connection || m_connectionLost)
            return;
    }
    // A release with no press right behind it is a real release.
    if (m_pendingRelease.keycode) {
        const PendingRelease release = m_pendingRelease;
        m_pendingRelease = {};
        if (release.raw)
            handleRawKey(release.keycode, false);
        else
            handleKeyRelease(release.keycode);
    }
    checkConnection();
}

void X11GlobalKeyboard::handleEvent(xcb_generic_event_t *event)
{
    const uint8_t type = event->response_type & 0x7f;

    xcb_keycode_t pressKeycode = 0;
    xcb_timestamp_t pressTime = 0;
    bool rawPress = false;
    if (type == XCB_KEY_PRESS) {
        auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
        pressKeycode = press->detail;
        pressTime = press->time;
    } else if (type == XCB_GE_GENERIC) {
        auto *ge = reinterpret_cast<xcb_ge_generic_event_t *>(event);
        if (ge->extension == m_xiOpcode && ge->event_type == XCB_INPUT_RAW_KEY_PRESS) {
            auto *press = reinterpret_cast<xcb_input_raw_key_press_event_t *>(event);
            pressKeycode = xcb_keycode_t(press->detail);
            pressTime = press->time;
            rawPress = true;
        }
    }

    // Auto-repeat without detectable repeat arrives as a release and a press of the same key at the same time.
    if (m_pendingRelease.keycode) {
        const PendingRelease release = m_pendingRelease;
        m_pendingRelease = {};
        if (pressKeycode == release.keycode && pressTime == release.time && rawPress == release.raw)
            return; // the key is still held: neither a release nor a new press
        if (release.raw)
            handleRawKey(release.keycode, false);
        else
            handleKeyRelease(release.keycode);
    }

    switch (type) {
    case 0:
        logError(reinterpret_cast<xcb_generic_error_t *>(event), "a request");
        return;
    case XCB_KEY_PRESS: {
        auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
        handleKeyPress(press->detail, press->state);
        return;
    }
    case XCB_KEY_RELEASE: {
        auto *release = reinterpret_cast<xcb_key_release_event_t *>(event);
        m_pendingRelease = { release->detail, release->time, false };
        return;
    }
    case XCB_MAPPING_NOTIFY: {
        auto *mapping = reinterpret_cast<xcb_mapping_notify_event_t *>(event);
        xcb_refresh_keyboard_mapping(m_symbols, mapping);
        if (mapping->request == XCB_MAPPING_MODIFIER || mapping->request == XCB_MAPPING_KEYBOARD)
            loadModifierMasks();
        return;
    }
    case XCB_GE_GENERIC: {
        auto *ge = reinterpret_cast<xcb_ge_generic_event_t *>(event);
        if (ge->extension != m_xiOpcode || !m_hookInstalled)
            return;
        if (ge->event_type == XCB_INPUT_RAW_KEY_PRESS) {
            handleRawKey(pressKeycode, true);
        } else if (ge->event_type == XCB_INPUT_RAW_KEY_RELEASE) {
            auto *release = reinterpret_cast<xcb_input_raw_key_release_event_t *>(event);
            m_pendingRelease = { xcb_keycode_t(release->detail), release->time, true };
        }
        return;
    }
    default:
        return;
    }
}

void X11GlobalKeyboard::handleKeyPress(xcb_keycode_t keycode, uint16_t state)
{
    if (m_grabbedDown.value(keycode, false))
        return; // held: a registered hotkey fires once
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

void X11GlobalKeyboard::handleKeyRelease(xcb_keycode_t keycode)
{
    m_grabbedDown.remove(keycode);
}

void X11GlobalKeyboard::handleRawKey(xcb_keycode_t keycode, bool press)
{
    if (!m_hookInstalled)
        return;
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
    const int virtualKey = X11Keymap::virtualKeyFromKeysym(xcb_key_symbols_get_keysym(m_symbols, keycode, 0));
    m_rawDown.insert(keycode, virtualKey);
    if (virtualKey)
        emit keyEvent(virtualKey, true);
}
