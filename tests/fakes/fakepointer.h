#pragma once

#include "platform/pointerbackend.h"

#include <functional>
#include <memory>

// A pointer the test moves and presses by hand. The controller owns the backend, so the state lives in a shared
// block the test keeps a handle to.
class FakePointer
{
public:
    struct State {
        QPointF position;
        int buttons = 0;
        int clicks = 0;
        bool reportsActivity = false;
        bool motionReports = false;
        int positionQueries = 0;
        bool moveWhenReportsStart = false;
        QPointF positionWhenReportsStart;
        std::function<void()> activityHandler;
    };

    FakePointer();

    // A backend reading this pointer; hand it to the object under test.
    std::unique_ptr<PointerBackend> backend() const;

    void moveTo(const QPointF &position) { m_state->position = position; }
    void press(int button) { m_state->buttons |= button; }
    void release(int button) { m_state->buttons &= ~button; }
    void setButtons(int buttons) { m_state->buttons = buttons; }
    QPointF position() const { return m_state->position; }

    // Like a backend that hears of pointer activity from the server (set before the backend is handed over).
    void setReportsActivity(bool reports) { m_state->reportsActivity = reports; }
    // A press and release between two polls, as raw button events report it.
    void click(int button) { m_state->clicks |= button; }
    // What the server would report: the handler runs as the backend's event reader would call it.
    void notifyActivity() const
    {
        if (m_state->activityHandler)
            m_state->activityHandler();
    }
    // Moves the pointer and reports it, as a backend listening for motion would.
    void moveAndNotify(const QPointF &position)
    {
        moveTo(position);
        if (m_state->motionReports)
            notifyActivity();
    }
    // The pointer moves just as motion reports start, before the first report could tell of it.
    void moveWhenReportsStart(const QPointF &position)
    {
        m_state->moveWhenReportsStart = true;
        m_state->positionWhenReportsStart = position;
    }
    bool motionReports() const { return m_state->motionReports; }
    // How often the position was asked for: each ask is a round trip to the server on X11.
    int positionQueries() const { return m_state->positionQueries; }

private:
    std::shared_ptr<State> m_state;
};
