#pragma once

#include "platform/pointerbackend.h"

#include <memory>

// A pointer the test moves and presses by hand. The controller owns the backend, so the state lives in a shared
// block the test keeps a handle to.
class FakePointer
{
public:
    struct State
    {
        QPointF position;
        int buttons = 0;
    };

    FakePointer();

    // A backend reading this pointer; hand it to the object under test.
    std::unique_ptr<PointerBackend> backend() const;

    void moveTo(const QPointF &position) { m_state->position = position; }
    void press(int button) { m_state->buttons |= button; }
    void release(int button) { m_state->buttons &= ~button; }
    void setButtons(int buttons) { m_state->buttons = buttons; }
    QPointF position() const { return m_state->position; }

private:
    std::shared_ptr<State> m_state;
};
