#include "x11pointer.h"

#include <QCursor>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

std::unique_ptr<X11PointerBackend> X11PointerBackend::create()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return nullptr;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return nullptr;
    return std::unique_ptr<X11PointerBackend>(new X11PointerBackend(connection, screen->root));
}

X11PointerBackend::X11PointerBackend(xcb_connection_t *connection, unsigned rootWindow)
    : m_connection(connection)
    , m_rootWindow(rootWindow)
{
}

QPointF X11PointerBackend::position() const
{
    // Qt maps the server's device pixels to logical ones per screen; use its answer rather than redo that here.
    return QPointF(QCursor::pos());
}

int X11PointerBackend::buttons() const
{
    xcb_query_pointer_reply_t *reply
        = xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_rootWindow), nullptr);
    if (!reply)
        return 0;
    const int mask = buttonsFromX11Mask(reply->mask);
    std::free(reply);
    return mask;
}

int X11PointerBackend::buttonsFromX11Mask(unsigned x11Mask)
{
    int buttons = 0;
    if (x11Mask & XCB_BUTTON_MASK_1)
        buttons |= LeftButton;
    if (x11Mask & XCB_BUTTON_MASK_2)
        buttons |= MiddleButton;
    if (x11Mask & XCB_BUTTON_MASK_3)
        buttons |= RightButton;
    return buttons;
}
