#include "x11compositorwatcher.h"

#include "platform/x11/x11compositingselection.h"

#include <QByteArray>
#include <QDebug>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xfixes.h>

#include <cstdlib>

X11CompositorWatcher::X11CompositorWatcher(QObject *parent)
    : CompositorWatcher(parent)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    m_connection = x11 ? x11->connection() : nullptr;
    if (!m_connection)
        return; // cannot tell: assume one runs, as before

    m_selection = compositingSelection(m_connection);
    // The extension's events are numbered from its first event; the extension's name needs no library of its own.
    xcb_query_extension_reply_t *xfixes = xcb_query_extension_reply(
        m_connection, xcb_query_extension(m_connection, 6, "XFIXES"), nullptr);
    if (xfixes) {
        if (xfixes->present)
            m_xfixesFirstEvent = xfixes->first_event;
        std::free(xfixes);
    }
    if (m_selection == XCB_NONE) {
        qWarning("X11CompositorWatcher: cannot look up the compositing manager selection; assuming one runs");
        m_connection = nullptr;
        return;
    }
    if (m_xfixesFirstEvent == 0)
        qWarning("X11CompositorWatcher: no XFixes extension; the compositing manager is checked only at start");
    m_running = queryOwner();
    qGuiApp->installNativeEventFilter(this);
}

X11CompositorWatcher::~X11CompositorWatcher()
{
    if (qGuiApp && m_connection)
        qGuiApp->removeNativeEventFilter(this);
}

bool X11CompositorWatcher::queryOwner() const
{
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr);
    if (!reply)
        return m_running;
    const bool owned = reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

void X11CompositorWatcher::update()
{
    const bool running = queryOwner();
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged(running);
}

bool X11CompositorWatcher::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_xfixesFirstEvent == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != m_xfixesFirstEvent + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
    if (notify->selection == m_selection) {
        // Decided after Qt has seen the event too, and from the owner the server reports then, so an owner that
        // came and went in between is not believed.
        QTimer::singleShot(0, this, &X11CompositorWatcher::update);
    }
    return false; // Qt follows the compositing manager itself
}
