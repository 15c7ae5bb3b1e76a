#pragma once

#include "platform/windowstylebackend.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <memory>

// Records every click-through value applied to a window, in order.
class FakeWindowStyle
{
public:
    using Call = QPair<const QWindow *, bool>;

    FakeWindowStyle();

    std::unique_ptr<WindowStyleBackend> backend() const;

    QList<Call> calls() const { return m_log->calls; }
    void clearCalls() { m_log->calls.clear(); }
    // The windows raised, in order.
    QList<const QWindow *> raises() const { return m_log->raises; }
    void clearRaises() { m_log->raises.clear(); }
    // The last value applied to the window; true (click-through) for a window nothing was applied to.
    bool clickThrough(const QWindow *window) const;

    struct Log
    {
        QList<Call> calls;
        QList<const QWindow *> raises;
    };

private:
    std::shared_ptr<Log> m_log;
};
