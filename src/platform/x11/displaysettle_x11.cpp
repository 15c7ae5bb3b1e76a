#include "platform/displaysettle.h"

#include <QGuiApplication>
#include <QThread>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// After an unmap the compositing manager (or, without one, the clients whose windows were uncovered) redraws on
// its own schedule; two frames at 60 Hz cover that repaint with room to spare.
constexpr int settleMs = 34;

}

namespace DisplaySettle {

void waitForWindowChanges()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // A round trip makes sure the server has carried out the unmap requests Qt queued.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QThread::msleep(settleMs);
}

}
