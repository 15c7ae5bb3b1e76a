#include "fakepointer.h"

namespace {

class FakePointerBackend final : public PointerBackend
{
public:
    explicit FakePointerBackend(std::shared_ptr<FakePointer::State> state)
        : m_state(std::move(state))
    {
    }
    QPointF position() const override { return m_state->position; }
    int buttons() const override { return m_state->buttons; }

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
