#pragma once

#include "platform/pointersource.h"

#include <QPoint>

struct xcb_connection_t;

// Pointer position and buttons from the X server, on a connection of its own (the recording thread's). A busy X
// server (a compositor at work) may take as long to answer as a screen grab: a query waits for the answer at most
// ReplyWaitMs and then gives the last position known; the answer still on its way serves a later query. The cursor
// track then holds the newest position the server gave instead of the recording losing frame times to the wait.
class X11PointerSource : public PointerSource
{
public:
    static constexpr int ReplyWaitMs = 8;

    X11PointerSource() = default;
    ~X11PointerSource() override;
    bool query(QPoint *position, int *buttons) override;

private:
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    bool m_failed = false;
    bool m_pending = false; // a query was sent and its answer not read yet
    unsigned int m_pendingSequence = 0;
    bool m_known = false; // the server has answered once
    bool m_onScreen = false;
    QPoint m_position;
    int m_buttons = 0;
};
