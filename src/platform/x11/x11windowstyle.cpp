#include "x11windowstyle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QVariant>
#include <QWindow>

#include <xcb/shape.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char *const KeeperProperty = "_quorvel_inputShapeKeeper";

// The window's top-level ancestor below the root (the window manager's frame), or XCB_NONE when it has none.
xcb_window_t frameOf(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                     xcb_window_t knownParent = XCB_NONE)
{
    xcb_window_t frame = XCB_NONE;
    xcb_window_t current = window;
    xcb_window_t parent = knownParent;
    for (int depth = 0; depth < 8; ++depth) {
        if (parent == XCB_NONE) {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, current),
                                                                nullptr);
            if (!tree)
                return XCB_NONE;
            parent = tree->parent;
            std::free(tree);
        }
        if (parent == root || parent == XCB_NONE)
            break;
        frame = parent;
        current = parent;
        parent = XCB_NONE;
    }
    return frame;
}

// Sets a window's input shape: the rectangles given (native pixels, placed at x, y), or the whole window for none.
void setInputShape(xcb_connection_t *connection, xcb_window_t window, const std::vector<xcb_rectangle_t> *rects,
                   int16_t x = 0, int16_t y = 0)
{
    if (rects)
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, x, y,
                             uint32_t(rects->size()), rects->data());
    else
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window, 0, 0, XCB_NONE);
}

// A reparenting window manager puts the window inside a frame of its own, and the frame keeps a full input shape:
// it would take every click the window lets pass. The frame gets the window's input shape, placed where the window
// lies in it.
void shapeFrame(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                const std::vector<xcb_rectangle_t> *rects, xcb_window_t knownParent = XCB_NONE)
{
    const xcb_window_t frame = frameOf(connection, root, window, knownParent);
    if (frame == XCB_NONE)
        return; // not reparented: the window's own input shape is all it takes
    int16_t x = 0;
    int16_t y = 0;
    if (rects && !rects->empty()) {
        xcb_translate_coordinates_reply_t *where = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, frame, 0, 0), nullptr);
        if (where) {
            x = where->dst_x;
            y = where->dst_y;
            std::free(where);
        }
    }
    setInputShape(connection, frame, rects, x, y);
}

// Keeps the input shape of one window: for a window routed by region, the region while it is click-through and the
// whole window otherwise; for the others, Qt's own shape from the transparent-for-input flag.
//
// Openbox, for one, learns that a client's input shape is set only from a shape event that arrives after it took
// the window over; until then it keeps clearing the frame's input shape whenever it adjusts the frame (a new
// frame, a resize, a state change). So each time the window comes on screen, after the manager has framed it, the
// shape is set once more: the manager then keeps the frame's shape in step itself.
class InputShapeKeeper : public QObject
{
public:
    InputShapeKeeper(QWindow *window, xcb_connection_t *connection, xcb_window_t root)
        : QObject(window)
        , m_window(window)
        , m_connection(connection)
        , m_root(root)
        , m_exposed(window->isExposed())
    {
        window->installEventFilter(this);
    }

    bool routedByRegion() const { return m_routedByRegion; }
    bool clickThrough() const { return m_clickThrough; }
    const QRegion &region() const { return m_region; }

    // Returns whether anything changed.
    bool set(bool clickThrough, const QRegion &region)
    {
        if (m_routedByRegion && clickThrough == m_clickThrough && region == m_region)
            return false;
        m_routedByRegion = true;
        m_clickThrough = clickThrough;
        m_region = region;
        return true;
    }

    void apply(xcb_window_t knownParent = XCB_NONE) const
    {
        if (!m_routedByRegion || !m_connection || !m_window->handle())
            return;
        const xcb_window_t id = xcb_window_t(m_window->winId());
        if (!m_clickThrough) {
            setInputShape(m_connection, id, nullptr);
            shapeFrame(m_connection, m_root, id, nullptr, knownParent);
        } else {
            const std::vector<xcb_rectangle_t> rects = nativeRects();
            setInputShape(m_connection, id, &rects);
            shapeFrame(m_connection, m_root, id, &rects, knownParent);
        }
        xcb_flush(m_connection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto *window = static_cast<QWindow *>(watched);
        const bool exposed = window->isExposed();
        if (exposed && !m_exposed) {
            if (m_routedByRegion) {
                apply();
            } else if (window->flags().testFlag(Qt::WindowTransparentForInput)) {
                window->setFlag(Qt::WindowTransparentForInput, false);
                window->setFlag(Qt::WindowTransparentForInput, true);
            }
        }
        m_exposed = exposed;
        return false;
    }

private:
    std::vector<xcb_rectangle_t> nativeRects() const
    {
        const qreal ratio = m_window->devicePixelRatio();
        const QRect limits(-32768, -32768, 65535, 65535);
        std::vector<xcb_rectangle_t> rects;
        for (const QRect &rect : m_region) {
            const QRect native = QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
                                     .toAlignedRect()
                                     .intersected(limits);
            if (native.isEmpty())
                continue;
            rects.push_back(
                { int16_t(native.x()), int16_t(native.y()), uint16_t(native.width()), uint16_t(native.height()) });
        }
        return rects;
    }

    QWindow *m_window;
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    bool m_exposed = false;
    bool m_routedByRegion = false;
    bool m_clickThrough = true;
    QRegion m_region;
};

InputShapeKeeper *keeperOf(QWindow *window)
{
    return dynamic_cast<InputShapeKeeper *>(window->property(KeeperProperty).value<QObject *>());
}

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

namespace {

InputShapeKeeper *ensureKeeper(QWindow *window, xcb_connection_t *connection, xcb_window_t root)
{
    InputShapeKeeper *keeper = keeperOf(window);
    if (!keeper) {
        keeper = new InputShapeKeeper(window, connection, root);
        window->setProperty(KeeperProperty, QVariant::fromValue<QObject *>(keeper));
    }
    return keeper;
}

}

void X11WindowStyleBackend::setClickThrough(QWindow *window, bool enabled)
{
    if (!window)
        return;
    InputShapeKeeper *keeper = ensureKeeper(window, m_connection, m_root);
    const bool byRegion = keeper->routedByRegion();
    const Qt::WindowFlags current = window->flags();
    Qt::WindowFlags wanted = current;
    // A window routed by region keeps Qt's flag off: Qt would write its own shape over ours at every change.
    wanted.setFlag(Qt::WindowTransparentForInput, enabled && !byRegion);
    // Overlay windows stay above normal windows in both states; put the hint back if something removed it.
    wanted.setFlag(Qt::WindowStaysOnTopHint, true);
    const xcb_window_t id = xcb_window_t(window->winId());
    m_shapeKeepers.insert(id, keeper);
    const auto known = m_clickThrough.constFind(id);
    if (wanted == current && known != m_clickThrough.constEnd() && *known == enabled)
        return;
    if (wanted != current)
        window->setFlags(wanted);
    m_clickThrough.insert(id, enabled);
    if (byRegion) {
        keeper->set(enabled, keeper->region());
        keeper->apply(); // after Qt's own, which a change of flags writes
        return;
    }
    if (!m_connection || !m_shapeAvailable)
        return;
    const std::vector<xcb_rectangle_t> none;
    shapeFrame(m_connection, m_root, id, enabled ? &none : nullptr);
    xcb_flush(m_connection);
}

void X11WindowStyleBackend::setInputRegion(QWindow *window, const QRegion &region)
{
    if (!window || !m_connection || !m_shapeAvailable)
        return;
    InputShapeKeeper *keeper = ensureKeeper(window, m_connection, m_root);
    const xcb_window_t id = xcb_window_t(window->winId());
    m_shapeKeepers.insert(id, keeper);
    const bool clickThrough = keeper->routedByRegion()
        ? keeper->clickThrough()
        : m_clickThrough.value(id, window->flags().testFlag(Qt::WindowTransparentForInput));
    if (!keeper->set(clickThrough, region))
        return;
    if (window->flags().testFlag(Qt::WindowTransparentForInput))
        window->setFlag(Qt::WindowTransparentForInput, false);
    keeper->apply();
}

QRect X11WindowStyleBackend::workArea(const QScreen *screen) const
{
    if (!screen)
        return QRect();
    const QRect fallback = screen->availableGeometry();
    if (!m_connection)
        return fallback;
    xcb_connection_t *c = m_connection;
    auto internAtom = [c](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_NONE);
        std::free(reply);
        return atom;
    };
    const xcb_atom_t clientListAtom = internAtom("_NET_CLIENT_LIST");
    const xcb_atom_t strutPartialAtom = internAtom("_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t strutAtom = internAtom("_NET_WM_STRUT");
    if (clientListAtom == XCB_NONE)
        return fallback;
    xcb_get_property_reply_t *list = xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_root, clientListAtom, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    if (!list)
        return fallback;
    std::vector<xcb_window_t> clients;
    if (list->format == 32) {
        const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(list));
        clients.assign(ids, ids + xcb_get_property_value_length(list) / int(sizeof(xcb_window_t)));
    }
    std::free(list);
    if (clients.empty())
        return fallback; // no window manager keeps a client list: take Qt's view of _NET_WORKAREA

    // _NET_WORKAREA is one rectangle for the whole desktop, so a panel on one monitor would push every monitor's
    // work area down. Each panel's strut says which edge of which span of the root it keeps: only those that lie
    // on this monitor count. Everything in root pixels.
    const qreal ratio = screen->devicePixelRatio();
    const QRect logical = screen->geometry();
    const QRect monitor = QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                                 logical.height() * ratio)
                              .toAlignedRect();
    const xcb_screen_t *rootScreen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int rootWidth = rootScreen->width_in_pixels;
    const int rootHeight = rootScreen->height_in_pixels;
    const int monitorRight = monitor.x() + monitor.width();
    const int monitorBottom = monitor.y() + monitor.height();
    int left = monitor.x();
    int top = monitor.y();
    int right = monitorRight;
    int bottom = monitorBottom;
    auto spans = [](quint32 start, quint32 end, int from, int to) { return int(start) < to && int(end) >= from; };
    auto inside = [](int edge, int from, int to) { return edge > from && edge < to; };

    std::vector<xcb_get_property_cookie_t> partial;
    std::vector<xcb_get_property_cookie_t> plain;
    for (xcb_window_t client : clients) {
        partial.push_back(xcb_get_property(c, 0, client, strutPartialAtom, XCB_ATOM_CARDINAL, 0, 12));
        plain.push_back(xcb_get_property(c, 0, client, strutAtom, XCB_ATOM_CARDINAL, 0, 4));
    }
    for (size_t i = 0; i < clients.size(); ++i) {
        // left, right, top, bottom, then the start and end of each of those edges' spans
        quint32 strut[12] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        bool found = false;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(c, partial[i], nullptr);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= int(sizeof(strut))) {
            std::memcpy(strut, xcb_get_property_value(reply), sizeof(strut));
            found = true;
        }
        std::free(reply);
        reply = xcb_get_property_reply(c, plain[i], nullptr);
        if (!found && reply && reply->format == 32
            && xcb_get_property_value_length(reply) >= int(4 * sizeof(quint32))) {
            std::memcpy(strut, xcb_get_property_value(reply), 4 * sizeof(quint32));
            strut[5] = strut[7] = quint32(rootHeight - 1);
            strut[9] = strut[11] = quint32(rootWidth - 1);
            found = true;
        }
        std::free(reply);
        if (!found)
            continue;
        const int keptLeft = int(strut[0]);
        const int keptRight = rootWidth - int(strut[1]);
        const int keptTop = int(strut[2]);
        const int keptBottom = rootHeight - int(strut[3]);
        if (strut[0] > 0 && spans(strut[4], strut[5], monitor.y(), monitorBottom)
            && inside(keptLeft, monitor.x(), monitorRight))
            left = std::max(left, keptLeft);
        if (strut[1] > 0 && spans(strut[6], strut[7], monitor.y(), monitorBottom)
            && inside(keptRight, monitor.x(), monitorRight))
            right = std::min(right, keptRight);
        if (strut[2] > 0 && spans(strut[8], strut[9], monitor.x(), monitorRight)
            && inside(keptTop, monitor.y(), monitorBottom))
            top = std::max(top, keptTop);
        if (strut[3] > 0 && spans(strut[10], strut[11], monitor.x(), monitorRight)
            && inside(keptBottom, monitor.y(), monitorBottom))
            bottom = std::min(bottom, keptBottom);
    }
    if (right <= left || bottom <= top)
        return logical;
    return QRectF(left / ratio, top / ratio, (right - left) / ratio, (bottom - top) / ratio).toAlignedRect();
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
    if (it == m_clickThrough.constEnd() || !m_shapeAvailable)
        return false;
    const auto *keeper = static_cast<const InputShapeKeeper *>(m_shapeKeepers.value(reparent->window).data());
    if (keeper && keeper->routedByRegion()) {
        keeper->apply(reparent->parent);
    } else {
        const std::vector<xcb_rectangle_t> none;
        shapeFrame(m_connection, m_root, reparent->window, *it ? &none : nullptr, reparent->parent);
        xcb_flush(m_connection);
    }
    return false; // Qt still needs the event
}
