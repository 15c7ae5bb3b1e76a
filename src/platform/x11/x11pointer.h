#pragma once

#include "platform/pointerbackend.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

class QObject;
class QSocketNotifier;
struct xcb_connection_t;

// The pointer as the X server reports it: the position and button mask of a pointer query on the root window.
// X button 1 is left, 2 middle, 3 right. Where a screen is scaled, the position is Qt's cursor position, which
// Qt maps to logical pixels per screen.
//
// A second connection listens to the XInput2 raw motion and button events of the root window, so the poll can
// sleep while the pointer is still and wake when it moves, and so presses shorter than one poll still count.
class X11PointerBackend final : public PointerBackend
{
public:
    // Null when the application is not connected to an X server.
    static std::unique_ptr<X11PointerBackend> create();
    ~X11PointerBackend() override;

    QPointF position() const override;
    int buttons() const override;
    void read(QPointF *position, int *buttons) const override;
    bool reportsActivity() const override;
    void setActivityHandler(std::function<void()> handler) override;
    void setMotionReports(bool on) override;
    int takeClicks() override;

    // The X11 key-and-button state mask turned into our button mask.
    static int buttonsFromX11Mask(unsigned x11Mask);
    // An X button number (after the pointer mapping) as our button; 0 for the wheel and extra buttons.
    static int buttonFromX11Button(unsigned x11Button);

private:
    X11PointerBackend(xcb_connection_t *connection, unsigned rootWindow);

    void openEventLink();
    void closeEventLink();
    bool selectRawEvents(bool withMotion);
    void loadButtonMapping();
    int logicalButton(uint32_t physicalButton) const;
    // Reads every event that has arrived; returns whether any spoke of the pointer.
    bool readEvents();
    void onEventsReadable();
    // Asks the X server on the event connection; false when that connection cannot answer in logical pixels.
    bool queryOwn(QPointF *position, int *buttons) const;

    xcb_connection_t *m_connection = nullptr;
    unsigned m_rootWindow = 0;

    xcb_connection_t *m_events = nullptr;
    unsigned m_eventsRoot = 0;
    uint8_t m_xinputOpcode = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_activityHandler;
    QByteArray m_buttonMap; // physical X button - 1 -> logical X button (raw events carry the physical one)
    bool m_motionReports = false;
    mutable bool m_handlerQueued = false;
    std::unique_ptr<QObject> m_queueContext; // queued activity reports die with the backend
    int m_pressedSinceTake = 0;
    int m_clicks = 0;
};
