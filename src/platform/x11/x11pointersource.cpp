#include "platform/x11/x11pointersource.h"

#include "platform/x11/x11pointer.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <chrono>
#include <cstdlib>
#include <poll.h>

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
    if (!m_pending) {
        m_pendingSequence = xcb_query_pointer(m_connection, m_root).sequence;
        m_pending = true;
        xcb_flush(m_connection);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReplyWaitMs);
    for (;;) {
        void *answer = nullptr;
        xcb_generic_error_t *error = nullptr;
        if (xcb_poll_for_reply(m_connection, m_pendingSequence, &answer, &error)) {
            m_pending = false;
            free(error);
            if (auto *reply = static_cast<xcb_query_pointer_reply_t *>(answer)) {
                // The same button mask as the controller's pointer (X button 2 is the middle button, 3 the right one).
                m_buttons = X11PointerBackend::buttonsFromX11Mask(reply->mask);
                m_onScreen = reply->same_screen;
                m_position = QPoint(reply->root_x, reply->root_y);
                m_known = true;
                free(reply);
            }
            break;
        }
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            m_failed = true;
            m_pending = false;
            m_known = false;
            return false;
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        pollfd socket { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        ::poll(&socket, 1, int(left));
    }
    if (!m_known)
        return false;
    *buttons = m_buttons;
    *position = m_position;
    return m_onScreen;
}
