#pragma once

#include "platform/windowstylebackend.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QRegion>
#include <QStringList>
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
    // The keyboard requests in order: "take <objectName>", "remember", "return"; and the windows kept above others.
    QStringList keyboardCalls() const { return m_log->keyboard; }
    void clearKeyboardCalls() { m_log->keyboard.clear(); }
    QList<QPair<const QWindow *, const QWindow *>> keptAbove() const { return m_log->keptAbove; }
    // The last value applied to the window; true (click-through) for a window nothing was applied to.
    bool clickThrough(const QWindow *window) const;
    // The last input region given to the window (its own coordinates), and how many were given to it.
    QRegion inputRegion(const QWindow *window) const { return m_log->regions.value(window); }
    int inputRegionCount(const QWindow *window) const { return m_log->regionCounts.value(window); }
    // The work area the backend reports for every screen; empty: the screen's available geometry.
    void setWorkArea(const QRect &area) { m_log->workArea = area; }

    struct Log {
        QList<Call> calls;
        QList<const QWindow *> raises;
        QStringList keyboard;
        QList<QPair<const QWindow *, const QWindow *>> keptAbove;
        QHash<const QWindow *, QRegion> regions;
        QHash<const QWindow *, int> regionCounts;
        QRect workArea;
    };

private:
    std::shared_ptr<Log> m_log;
};
