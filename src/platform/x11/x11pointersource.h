#pragma once

#include "platform/pointersource.h"

struct xcb_connection_t;

// Pointer position and buttons from the X server, on a connection of its own (the recording thread's).
class X11PointerSource : public PointerSource
{
public:
    X11PointerSource() = default;
    ~X11PointerSource() override;
    bool query(QPoint *position, int *buttons) override;

private:
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    bool m_failed = false;
};
