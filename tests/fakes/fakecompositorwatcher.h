#pragma once

#include "platform/compositorwatcher.h"

// A compositing manager that tests start and stop.
class FakeCompositorWatcher final : public CompositorWatcher
{
    Q_OBJECT

public:
    explicit FakeCompositorWatcher(bool running = true)
        : m_running(running)
    {
    }

    bool running() const override { return m_running; }
    void setRunning(bool running)
    {
        if (running == m_running)
            return;
        m_running = running;
        emit runningChanged(running);
    }

private:
    bool m_running;
};
