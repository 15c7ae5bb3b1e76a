#pragma once

// Keys and pointer moves sent through XTEST on a connection of the benchmark's own, as a keyboard and a hand send
// them: what a user waits for starts at the key or the move, not at the start of a helper program that sends it.

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

// A connection to the display of $DISPLAY and its root window.
class XTestConnection
{
public:
    XTestConnection()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_c))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~XTestConnection() { xcb_disconnect(m_c); }
    XTestConnection(const XTestConnection &) = delete;
    XTestConnection &operator=(const XTestConnection &) = delete;

    bool ok() const { return !xcb_connection_has_error(m_c); }
    xcb_connection_t *connection() const { return m_c; }
    xcb_window_t root() const { return m_root; }

    // Waits until the server has handled everything sent before.
    void sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
};

class XTestKeyboard : public XTestConnection
{
public:
    XTestKeyboard()
    {
        if (XTestConnection::ok())
            m_symbols = xcb_key_symbols_alloc(connection());
    }
    ~XTestKeyboard()
    {
        if (m_symbols)
            xcb_key_symbols_free(m_symbols);
    }
    bool ok() const { return m_symbols != nullptr; }

    // The first key that gives the symbol; 0 when none does.
    xcb_keycode_t keycode(xcb_keysym_t sym) const
    {
        if (!m_symbols)
            return 0;
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, sym);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        free(codes);
        return code;
    }

    void tap(xcb_keycode_t code) { chord({ code }); }

    // The keys pressed in order and released in reverse, as a hand holds modifiers around the last key.
    void chord(std::initializer_list<xcb_keycode_t> codes)
    {
        for (const xcb_keycode_t code : codes)
            send(XCB_KEY_PRESS, code);
        for (auto it = std::rbegin(codes); it != std::rend(codes); ++it)
            send(XCB_KEY_RELEASE, *it);
        xcb_flush(connection());
    }

private:
    void send(uint8_t type, xcb_keycode_t code)
    {
        xcb_test_fake_input(connection(), type, code, XCB_CURRENT_TIME, root(), 0, 0, 0);
    }

    xcb_key_symbols_t *m_symbols = nullptr;
};

class XTestPointer : public XTestConnection
{
public:
    void move(int x, int y)
    {
        xcb_test_fake_input(connection(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root(), int16_t(x), int16_t(y), 0);
        xcb_flush(connection());
    }
    // The left button.
    void button(bool down)
    {
        xcb_test_fake_input(connection(), down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root(), 0,
                            0, 0);
        xcb_flush(connection());
    }
};

// Puts the pointer at x, y through XTEST, as a hand would (a warp, as xdotool mousemove does, sends none of the raw
// events that wake the program's watch of a resting pointer); returns once the X server has moved it.
inline bool movePointer(int x, int y)
{
    XTestPointer pointer;
    if (!pointer.ok())
        return false;
    pointer.move(x, y);
    pointer.sync();
    return true;
}

// Moves the pointer through XTEST, like a presenter's hand, 60 moves a second until stopped: a slow ellipse around
// the centre, up to 500 pixels to either side and 300 above and below it, always moving.
class PointerMover : public QThread
{
public:
    PointerMover(int centreX, int centreY)
        : m_centreX(centreX)
        , m_centreY(centreY)
    {
    }

    std::atomic<bool> stopRequested { false };

protected:
    void run() override
    {
        XTestPointer pointer;
        if (!pointer.ok())
            return;
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; !stopRequested; ++step) {
            const double t = step / 60.0;
            pointer.move(int(m_centreX + 500 * std::cos(t * 1.3)), int(m_centreY + 300 * std::sin(t * 1.7)));
            const qint64 wait = (step + 1) * 1000 / 60 - clock.elapsed();
            if (wait > 0)
                QThread::msleep(quint64(wait));
        }
    }

private:
    const int m_centreX;
    const int m_centreY;
};
