#include "fakewindowstyle.h"

#include <QWindow>

namespace {

class FakeWindowStyleBackend final : public WindowStyleBackend
{
public:
    explicit FakeWindowStyleBackend(std::shared_ptr<FakeWindowStyle::Log> log)
        : m_log(std::move(log))
    {
    }
    bool available() const override { return true; }
    void setClickThrough(QWindow *window, bool enabled) override { m_log->calls.append({ window, enabled }); }
    bool shapesInput() const override { return true; }
    void setInputRegion(QWindow *window, const QRegion &region) override
    {
        m_log->regions.insert(window, region);
        ++m_log->regionCounts[window];
    }
    QRect workArea(const QScreen *screen) const override
    {
        return m_log->workArea.isEmpty() ? WindowStyleBackend::workArea(screen) : m_log->workArea;
    }
    void raise(QWindow *window) override { m_log->raises.append(window); }
    void keepAbove(QWindow *window, QWindow *below) override
    {
        WindowStyleBackend::keepAbove(window, below);
        m_log->keptAbove.append(QPair<const QWindow *, const QWindow *>(window, below));
    }
    void takeKeyboard(QWindow *window) override
    {
        m_log->keyboard.append(QStringLiteral("take ") + (window ? window->objectName() : QString()));
    }
    void rememberKeyboardOwner() override { m_log->keyboard.append(QStringLiteral("remember")); }
    void returnKeyboard() override { m_log->keyboard.append(QStringLiteral("return")); }

private:
    std::shared_ptr<FakeWindowStyle::Log> m_log;
};

}

FakeWindowStyle::FakeWindowStyle()
    : m_log(std::make_shared<Log>())
{
}

std::unique_ptr<WindowStyleBackend> FakeWindowStyle::backend() const
{
    return std::make_unique<FakeWindowStyleBackend>(m_log);
}

bool FakeWindowStyle::clickThrough(const QWindow *window) const
{
    for (auto it = m_log->calls.crbegin(); it != m_log->calls.crend(); ++it) {
        if (it->first == window)
            return it->second;
    }
    return true;
}
