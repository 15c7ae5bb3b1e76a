#include "x11windowstyle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWindow>

#include <xcb/shape.h>

#include <cstdlib>
#include <cstring>

namespace {

const char *const RefresherProperty = "_quorvel_inputShapeRefresher";

// Openbox, for one, learns that a client's input shape is set only from a shape event that arrives after it took
// the window over; until then it keeps clearing the frame's input shape whenever it adjusts the frame (a new
// frame, a resize, a state change). So each time a click-through window comes on screen, after the manager has
// framed it, Qt's empty input shape is set once more: the manager then keeps the frame's shape in step itself.
class InputShapeRefresher : public QObject
{
public:
    explicit InputShapeRefresher(QWindow *window)
        : QObject(window)
        , m_exposed(window->isExposed())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto *window = static_cast<QWindow *>(watched);
        const bool exposed = window->isExposed();
        if (exposed && !m_exposed && window->flags().testFlag(Qt::WindowTransparentForInput)) {
            window->setFlag(Qt::WindowTransparentForInput, false);
            window->setFlag(Qt::WindowTransparentForInput, true);
        }
        m_exposed = exposed;
        return false;
    }

private:
    bool m_exposed = false;
};

}

X11WindowStyleBackend::X11WindowStyleBackend()
{
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        m_connection = x11->connection();
    if (!m_connection)
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(m_connection, &xcb_shape_id);
    m_shapeAvailable = shape && shape->present;
    qGuiApp->installNativeEventFilter(this);
}

X11WindowStyleBackend::~X11WindowStyleBackend()
{
    if (qGuiApp && m_connection)
        qGuiApp->removeNativeEventFilter(this);
}

void X11WindowStyleBackend::setClickThrough(QWindow *window, bool enabled)
{
    if (!window)
        return;
    if (!window->property(RefresherProperty).toBool()) {
        window->setProperty(RefresherProperty, true);
        new InputShapeRefresher(window);
    }
    const Qt::WindowFlags current = window->flags();
    Qt::WindowFlags wanted = current;
    wanted.setFlag(Qt::WindowTransparentForInput, enabled);
    // Overlay windows stay above normal windows in both states; put the hint back if something removed it.
    wanted.setFlag(Qt::WindowStaysOnTopHint, true);
    const xcb_window_t id = xcb_window_t(window->winId());
    const auto known = m_clickThrough.constFind(id);
    if (wanted == current && known != m_clickThrough.constEnd() && *known == enabled)
        return;
    if (wanted != current)
        window->setFlags(wanted);
    m_clickThrough.insert(id, enabled);
    shapeFrame(id, enabled);
}

void X11WindowStyleBackend::shapeFrame(xcb_window_t window, bool clickThrough, xcb_window_t knownParent)
{
    if (!m_connection || !m_shapeAvailable)
        return;
    // Walk up to the window's top-level ancestor below the root: the frame, when there is one.
    xcb_window_t frame = XCB_NONE;
    xcb_window_t current = window;
    xcb_window_t parent = knownParent;
    for (int depth = 0; depth < 8; ++depth) {
        if (parent == XCB_NONE) {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, current),
                                                                nullptr);
            if (!tree)
                return;
            parent = tree->parent;
            std::free(tree);
        }
        if (parent == m_root || parent == XCB_NONE)
            break;
        frame = parent;
        current = parent;
        parent = XCB_NONE;
    }
    if (frame == XCB_NONE)
        return; // not reparented: Qt's own input shape on the window is all it takes
    if (clickThrough)
        xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, frame, 0,
                             0, 0, nullptr);
    else
        xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, frame, 0, 0, XCB_NONE);
    xcb_flush(m_connection);
}

void X11WindowStyleBackend::keepAbove(QWindow *window, QWindow *below)
{
    if (!window || !below || window == below)
        return;
    // Qt writes WM_TRANSIENT_FOR only when it shows the window; a window already shown gets it written here, which
    // also renews a link the window manager dropped while the other window was unmapped.
    window->setTransientParent(below);
    if (!m_connection || !window->handle() || !window->isVisible())
        return;
    const xcb_window_t parent = xcb_window_t(below->winId());
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(m_connection);
}

void X11WindowStyleBackend::takeKeyboard(QWindow *window)
{
    if (!window)
        return;
    rememberKeyboardOwner();
    window->requestActivate();
}

void X11WindowStyleBackend::rememberKeyboardOwner()
{
    const xcb_window_t active = activeWindow();
    // Ours, or nothing: keep the window remembered before, which gets the keyboard back.
    if (active != XCB_NONE && !isOurWindow(active))
        m_keyboardOwner = active;
}

void X11WindowStyleBackend::returnKeyboard()
{
    if (!m_connection || m_keyboardOwner == XCB_NONE)
        return;
    const xcb_window_t active = activeWindow();
    // Only take it from one of ours: the user may have clicked into another application meanwhile.
    if (active == XCB_NONE || !isOurWindow(active) || active == m_keyboardOwner)
        return;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_keyboardOwner;
    message.type = atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2; // a pager or tool asks, so the window manager does not refuse it as focus stealing
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = active;
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

xcb_atom_t X11WindowStyleBackend::atom(const char *name)
{
    if (!m_connection)
        return XCB_NONE;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

xcb_window_t X11WindowStyleBackend::activeWindow()
{
    if (!m_connection)
        return XCB_NONE;
    if (m_activeWindowAtom == XCB_NONE)
        m_activeWindowAtom = atom("_NET_ACTIVE_WINDOW");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, m_activeWindowAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!reply)
        return XCB_NONE;
    xcb_window_t result = XCB_NONE;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
        result = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return result;
}

bool X11WindowStyleBackend::isOurWindow(xcb_window_t id)
{
    const auto windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        // Only windows that exist on the server: asking the others for their id would create them.
        if (window->handle() && xcb_window_t(window->winId()) == id)
            return true;
    }
    return false;
}

bool X11WindowStyleBackend::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_REPARENT_NOTIFY)
        return false;
    const auto *reparent = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
    const auto it = m_clickThrough.constFind(reparent->window);
    if (it != m_clickThrough.constEnd())
        shapeFrame(reparent->window, *it, reparent->parent);
    return false; // Qt still needs the event
}
