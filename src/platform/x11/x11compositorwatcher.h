#pragma once

#include "platform/compositorwatcher.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

// Follows the owner of the _NET_WM_CM_S<screen> selection, which a compositing manager holds while it runs. Qt's
// own connection already asks for XFixes selection events on that selection, so a native event filter sees each
// change without selecting them again (that would deliver every event twice).
class X11CompositorWatcher final : public CompositorWatcher, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit X11CompositorWatcher(QObject *parent = nullptr);
    ~X11CompositorWatcher() override;

    bool running() const override { return m_running; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    bool queryOwner() const;
    void update();

    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_selection = XCB_NONE;
    uint8_t m_xfixesFirstEvent = 0;
    bool m_running = true;
};
