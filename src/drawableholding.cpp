#include "drawableholding.h"

#include "appcontroller.h"
#include "platform/heaptrim.h"
#include "platform/x11/glxdrawablekeeper.h"
#include "quickwindowwatch.h"
#include "recordingmanager.h"

namespace {

// Whether the windows draw in turn: the spotlight or a drawing tool on, or a recording's labels running.
bool windowsDrawInTurn(const QString &tool, bool overlayEnabled, int recordingState)
{
    const bool recording = recordingState != RecordingManager::Idle && recordingState != RecordingManager::Failed;
    return (overlayEnabled && tool != QLatin1String("cursor")) || recording;
}

}

DrawableHolding::DrawableHolding(AppController *controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    if (!m_controller || !GlxDrawableKeeper::useful())
        return;
    m_keeper = new GlxDrawableKeeper(this);
    QuickWindowWatch::forEachWindow(this, [this](QQuickWindow *window) {
        m_windows.append(window);
        apply();
    });
    connect(m_controller, &AppController::currentToolChanged, this, &DrawableHolding::apply);
    connect(m_controller, &AppController::overlayEnabledChanged, this, &DrawableHolding::apply);
    connect(m_controller, &AppController::recordingStateChanged, this, &DrawableHolding::apply);
    apply();
}

void DrawableHolding::apply()
{
    if (!m_keeper)
        return;
    const bool hold = windowsDrawInTurn(m_controller->currentTool(), m_controller->overlayEnabled(),
                                        m_controller->recordingState());
    m_windows.removeAll(nullptr);
    const int heldBefore = m_keeper->heldCount();
    for (QQuickWindow *window : std::as_const(m_windows))
        m_keeper->setHeld(window, hold);
    // The contexts let go of leave their memory with the allocator, which would keep it.
    if (m_keeper->heldCount() < heldBefore)
        HeapTrim::releaseFreePages();
}
