#include "x11pointer.h"

#include "platform/x11/xcbreply.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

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
    std::unique_ptr<X11PointerBackend> backend(new X11PointerBackend(connection, screen->root));
    backend->openEventLink();
    return backend;
}

X11PointerBackend::X11PointerBackend(xcb_connection_t *connection, unsigned rootWindow)
    : m_connection(connection)
    , m_rootWindow(rootWindow)
    , m_queueContext(std::make_unique<QObject>())
{
}

X11PointerBackend::~X11PointerBackend()
{
    closeEventLink();
}

QPointF X11PointerBackend::position() const
{
    QPointF position;
    int buttons = 0;
    if (queryOwn(&position, &buttons))
        return position;
    // Qt maps the server's device pixels to logical ones per screen; use its answer rather than redo that here.
    return QPointF(QCursor::pos());
}

int X11PointerBackend::buttons() const
{
    QPointF position;
    int buttons = 0;
    if (queryOwn(&position, &buttons))
        return buttons;
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(m_connection,
                                                               xcb_query_pointer(m_connection, m_rootWindow), nullptr);
    if (!reply)
        return 0;
    const int mask = buttonsFromX11Mask(reply->mask);
    std::free(reply);
    return mask;
}

void X11PointerBackend::read(QPointF *position, int *buttons) const
{
    if (!queryOwn(position, buttons)) {
        *position = this->position();
        *buttons = this->buttons();
    }
}

bool X11PointerBackend::queryOwn(QPointF *position, int *buttons) const
{
    // The poll asks many times a second. On the event connection a question costs one round trip and wakes no
    // other thread; on Qt's connection its event reader thread wakes for every answer as well.
    if (!m_events)
        return false;
    // Root coordinates are logical pixels only while no screen is scaled.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        if (screen->devicePixelRatio() != 1.0)
            return false;
    XcbPtr<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(m_events, xcb_query_pointer(m_events, m_eventsRoot), nullptr));
    if (!reply)
        return false;
    *position = QPointF(reply->root_x, reply->root_y);
    *buttons = buttonsFromX11Mask(reply->mask);
    // Waiting for the answer may have read events into xcb's queue, where the socket notifier does not see them:
    // take them now, and tell of any activity from the event loop, as the notifier would have.
    auto *self = const_cast<X11PointerBackend *>(this);
    if (self->readEvents() && !m_handlerQueued) {
        m_handlerQueued = true;
        QMetaObject::invokeMethod(
            m_queueContext.get(),
            [self] {
                self->m_handlerQueued = false;
                if (self->m_activityHandler)
                    self->m_activityHandler();
            },
            Qt::QueuedConnection);
    }
    return true;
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

int X11PointerBackend::buttonFromX11Button(unsigned x11Button)
{
    switch (x11Button) {
    case 1: return LeftButton;
    case 2: return MiddleButton;
    case 3: return RightButton;
    default: return 0;
    }
}

bool X11PointerBackend::reportsActivity() const
{
    return m_events != nullptr;
}

void X11PointerBackend::setActivityHandler(std::function<void()> handler)
{
    m_activityHandler = std::move(handler);
}

void X11PointerBackend::openEventLink()
{
    int screenNumber = 0;
    m_events = xcb_connect(nullptr, &screenNumber);
    if (!m_events || xcb_connection_has_error(m_events)) {
        qWarning("X11PointerBackend: cannot open a second connection to the X server; the pointer is polled");
        closeEventLink();
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_events));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    m_eventsRoot = screens.data->root;

    const xcb_query_extension_reply_t *xinput = xcb_get_extension_data(m_events, &xcb_input_id);
    XcbPtr<xcb_input_xi_query_version_reply_t> version(
        xinput && xinput->present
            ? xcb_input_xi_query_version_reply(m_events, xcb_input_xi_query_version(m_events, 2, 2), nullptr)
            : nullptr);
    if (!version || version->major_version < 2) {
        qWarning("X11PointerBackend: XInput 2 is missing; the pointer is polled");
        closeEventLink();
        return;
    }
    m_xinputOpcode = xinput->major_opcode;
    loadButtonMapping();
    if (!selectRawEvents(false)) {
        qWarning("X11PointerBackend: the X server refused raw pointer events; the pointer is polled");
        closeEventLink();
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_events), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { onEventsReadable(); });
}

void X11PointerBackend::closeEventLink()
{
    // May run inside the notifier's own signal.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    if (m_events)
        xcb_disconnect(m_events);
    m_events = nullptr;
}

bool X11PointerBackend::selectRawEvents(bool withMotion)
{
    // Button events always (they wake the poll and report short clicks); motion only while the poll sleeps, so a
    // moving pointer does not flood this connection while the poll is reading it anyway. A pointer warped by a
    // program (xdotool mousemove, a presenter remote) sends no raw event: the plain motion event that reaches the
    // root window, where no window under the pointer takes it first, tells of most of those.
    uint32_t mask = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
    if (withMotion)
        mask |= XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_MOTION;
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection { { XCB_INPUT_DEVICE_ALL_MASTER, 1 }, mask };
    XcbPtr<xcb_generic_error_t> error(
        xcb_request_check(m_events, xcb_input_xi_select_events_checked(m_events, m_eventsRoot, 1, &selection.head)));
    return !error && !xcb_connection_has_error(m_events);
}

void X11PointerBackend::loadButtonMapping()
{
    XcbPtr<xcb_get_pointer_mapping_reply_t> reply(
        xcb_get_pointer_mapping_reply(m_events, xcb_get_pointer_mapping(m_events), nullptr));
    if (!reply) {
        m_buttonMap.clear();
        return;
    }
    const uint8_t *map = xcb_get_pointer_mapping_map(reply.get());
    m_buttonMap = QByteArray(reinterpret_cast<const char *>(map), xcb_get_pointer_mapping_map_length(reply.get()));
}

int X11PointerBackend::logicalButton(uint32_t physicalButton) const
{
    if (physicalButton >= 1 && physicalButton <= uint32_t(m_buttonMap.size()))
        return buttonFromX11Button(uint8_t(m_buttonMap.at(int(physicalButton) - 1)));
    return buttonFromX11Button(physicalButton);
}

void X11PointerBackend::setMotionReports(bool on)
{
    if (!m_events || on == m_motionReports)
        return;
    m_motionReports = on;
    if (!selectRawEvents(on)) {
        qWarning("X11PointerBackend: connection to the X server lost; the pointer is polled");
        closeEventLink();
        return;
    }
    // The round trip may have read events into xcb's queue, where the socket notifier does not see them.
    readEvents();
}

int X11PointerBackend::takeClicks()
{
    // Events that arrived since the last look count towards this poll.
    readEvents();
    const int clicks = m_clicks;
    m_clicks = 0;
    m_pressedSinceTake = 0;
    return clicks;
}

bool X11PointerBackend::readEvents()
{
    if (!m_events)
        return false;
    bool activity = false;
    while (XcbPtr<xcb_generic_event_t> event { xcb_poll_for_event(m_events) }) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAPPING_NOTIFY) {
            if (reinterpret_cast<xcb_mapping_notify_event_t *>(event.get())->request == XCB_MAPPING_POINTER)
                loadButtonMapping();
            continue;
        }
        if (type != XCB_GE_GENERIC)
            continue;
        auto *generic = reinterpret_cast<xcb_ge_generic_event_t *>(event.get());
        if (generic->extension != m_xinputOpcode)
            continue;
        switch (generic->event_type) {
        case XCB_INPUT_RAW_MOTION:
        case XCB_INPUT_MOTION: activity = true; break;
        case XCB_INPUT_RAW_BUTTON_PRESS:
            activity = true;
            m_pressedSinceTake |= logicalButton(
                reinterpret_cast<xcb_input_raw_button_press_event_t *>(generic)->detail);
            break;
        case XCB_INPUT_RAW_BUTTON_RELEASE: {
            activity = true;
            const int button = logicalButton(reinterpret_cast<xcb_input_raw_button_release_event_t *>(generic)->detail);
            // Pressed and released between two polls: neither poll saw it held.
            if (m_pressedSinceTake & button)
                m_clicks |= button;
            break;
        }
        default: break;
        }
    }
    if (xcb_connection_has_error(m_events)) {
        qWarning("X11PointerBackend: connection to the X server lost; the pointer is polled");
        closeEventLink();
        // The poll must not stay asleep waiting for reports that will never come.
        activity = true;
    }
    return activity;
}

void X11PointerBackend::onEventsReadable()
{
    if (readEvents() && m_activityHandler)
        m_activityHandler();
}
