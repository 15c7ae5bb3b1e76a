#include "fakepointer.h"

namespace {

class FakePointerBackend final : public PointerBackend
{
public:
    explicit FakePointerBackend(std::shared_ptr<FakePointer::State> state)
        : m_state(std::move(state))
    {
    }
    QPointF position() const override
    {
        ++m_state->positionQueries;
        return m_state->position;
    }
    int buttons() const override { return m_state->buttons; }
    bool reportsActivity() const override { return m_state->reportsActivity; }
    void setActivityHandler(std::function<void()> handler) override { m_state->activityHandler = std::move(handler); }
    void setMotionReports(bool on) override
    {
        m_state->motionReports = on;
        if (on && m_state->moveWhenReportsStart) {
            m_state->moveWhenReportsStart = false;
            m_state->position = m_state->positionWhenReportsStart;
        }
    }
    int takeClicks() override
    {
        const int clicks = m_state->clicks;
        m_state->clicks = 0;
        return clicks;
    }

private:
    std::shared_ptr<FakePointer::State> m_state;
};

}

FakePointer::FakePointer()
    : m_state(std::make_shared<State>())
{
}

std::unique_ptr<PointerBackend> FakePointer::backend() const
{
    return std::make_unique<FakePointerBackend>(m_state);
}
