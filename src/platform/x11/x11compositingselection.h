#pragma once

#include "platform/x11/xcbreply.h"

#include <QByteArray>

#include <cstdlib>
#include <xcb/xcb.h>

// The _NET_WM_CM_S<screen> selection a compositing manager owns while it runs, for the screen DISPLAY names
// (":1.2" names screen 2; the default screen otherwise). XCB_NONE when it cannot be looked up.
inline xcb_atom_t compositingSelection(xcb_connection_t *connection)
{
    int screenNumber = 0;
    if (const char *display = std::getenv("DISPLAY")) {
        const QByteArray name(display);
        const int dot = name.lastIndexOf('.');
        const int colon = name.lastIndexOf(':');
        if (dot > colon && colon >= 0)
            screenNumber = name.mid(dot + 1).toInt();
    }
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    const XcbPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(selection.size()), selection.constData()), nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_NONE);
}
