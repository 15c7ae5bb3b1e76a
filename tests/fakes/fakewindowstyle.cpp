#include "fakewindowstyle.h"

namespace {

class FakeWindowStyleBackend final : public WindowStyleBackend
{
public:
    explicit FakeWindowStyleBackend(std::shared_ptr<QList<FakeWindowStyle::Call>> calls)
        : m_calls(std::move(calls))
    {
    }
    bool available() const override { return true; }
    void setClickThrough(QWindow *window, bool enabled) override { m_calls->append({ window, enabled }); }

private:
    std::shared_ptr<QList<FakeWindowStyle::Call>> m_calls;
};

}

FakeWindowStyle::FakeWindowStyle()
    : m_calls(std::make_shared<QList<Call>>())
{
}

std::unique_ptr<WindowStyleBackend> FakeWindowStyle::backend() const
{
    return std::make_unique<FakeWindowStyleBackend>(m_calls);
}

bool FakeWindowStyle::clickThrough(const QWindow *window) const
{
    for (auto it = m_calls->crbegin(); it != m_calls->crend(); ++it) {
        if (it->first == window)
            return it->second;
    }
    return true;
}
