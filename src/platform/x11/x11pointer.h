#pragma once

#include "platform/pointerbackend.h"

#include <memory>

struct xcb_connection_t;

// The pointer as the X server reports it: Qt's cursor position (already in logical pixels) and the button mask of
// a pointer query on the root window. X button 1 is left, 2 middle, 3 right.
class X11PointerBackend final : public PointerBackend
{
public:
    // Null when the application is not connected to an X server.
    static std::unique_ptr<X11PointerBackend> create();

    QPointF position() const override;
    int buttons() const override;

    // The X11 key-and-button state mask turned into our button mask.
    static int buttonsFromX11Mask(unsigned x11Mask);

private:
    X11PointerBackend(xcb_connection_t *connection, unsigned rootWindow);

    xcb_connection_t *m_connection = nullptr;
    unsigned m_rootWindow = 0;
};
