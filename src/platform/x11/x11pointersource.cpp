#include "platform/x11/x11pointersource.h"

#include "platform/x11/x11pointer.h"

#include <xcb/xcb.h>

#include <cstdlib>

X11PointerSource::~X11PointerSource()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11PointerSource::query(QPoint *position, int *buttons)
{
    *buttons = 0;
    if (!m_connection && !m_failed) {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            m_failed = true;
        } else {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        }
    }
    if (!m_connection)
        return false;
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root),
                                                               nullptr);
    if (!reply)
        return false;
    // The same button mask as the controller's pointer (X button 2 is the middle button, 3 the right one).
    *buttons = X11PointerBackend::buttonsFromX11Mask(reply->mask);
    const bool onScreen = reply->same_screen;
    *position = QPoint(reply->root_x, reply->root_y);
    free(reply);
    return onScreen;
}
