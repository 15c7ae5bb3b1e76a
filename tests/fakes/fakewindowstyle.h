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

    QList<Call> calls() const { return *m_calls; }
    void clearCalls() { m_calls->clear(); }
    // The last value applied to the window; true (click-through) for a window nothing was applied to.
    bool clickThrough(const QWindow *window) const;

private:
    std::shared_ptr<QList<Call>> m_calls;
};
