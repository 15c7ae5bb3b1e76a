#pragma once

#include "platform/windowstylebackend.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QPointer>

#include <xcb/xcb.h>

// Click-through on X11: Qt's transparent-for-input flag on the window, toggled while it is shown (Qt then gives the
// window an empty input shape, so the X server hands clicks to the window below). A window given an input region
// keeps the flag off and gets the region as its input shape while it is click-through, and the full window
// otherwise: the X server then routes every press by the shape, with no delay.
//
// A reparenting window manager puts the window inside a frame window of its own, and the frame keeps a full input
// shape: it would take every click that passes the window. The frame therefore gets the same input shape as the
// window, now and whenever the window manager gives the window a new frame.
class X11WindowStyleBackend final : public WindowStyleBackend, public QAbstractNativeEventFilter
{
public:
    X11WindowStyleBackend();
    ~X11WindowStyleBackend() override;

    bool available() const override { return true; }
    void setClickThrough(QWindow *window, bool enabled) override;
    bool shapesInput() const override { return m_shapeAvailable; }
    void setInputRegion(QWindow *window, const QRegion &region) override;
    QRect workArea(const QScreen *screen) const override;
    void keepAbove(QWindow *window, QWindow *below) override;
    void takeKeyboard(QWindow *window) override;
    void rememberKeyboardOwner() override;
    void returnKeyboard() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    xcb_atom_t atom(const char *name);
    xcb_window_t activeWindow();
    static bool isOurWindow(xcb_window_t id);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    bool m_shapeAvailable = false;
    QHash<xcb_window_t, bool> m_clickThrough; // the windows styled here and their state
    QHash<xcb_window_t, QPointer<QObject>> m_shapeKeepers; // each styled window's keeper of its input shape
    xcb_atom_t m_activeWindowAtom = XCB_NONE;
    xcb_window_t m_keyboardOwner = XCB_NONE; // the last window not of ours seen with the keyboard
};
