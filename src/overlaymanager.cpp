#include "overlaymanager.h"

#include "platform/windowstylebackend.h"

#include <QWindow>

OverlayManager::OverlayManager(QObject *parent)
    : OverlayManager(WindowStyleBackend::create(), parent)
{
}

OverlayManager::OverlayManager(std::unique_ptr<WindowStyleBackend> backend, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
}

OverlayManager::~OverlayManager() = default;

void OverlayManager::setClickThrough(bool enabled)
{
    if (enabled == m_clickThrough)
        return;
    const bool tookInput = anyWindowTakesInput();
    m_clickThrough = enabled;
    m_overrides.clear();
    applyClickThroughToAll(enabled);
    followInputChange(tookInput);
    emit clickThroughChanged();
}

void OverlayManager::setWindowClickThrough(const QString &displayId, bool enabled)
{
    QWindow *target = window(displayId);
    if (!target)
        return;
    const bool tookInput = anyWindowTakesInput();
    if (enabled == m_clickThrough) {
        if (m_overrides.remove(displayId) > 0) {
            applyClickThrough(target, enabled);
            followInputChange(tookInput);
        }
        return;
    }
    if (effectiveClickThrough(displayId) == enabled)
        return;
    m_overrides.insert(displayId, enabled);
    applyClickThrough(target, enabled);
    followInputChange(tookInput);
}

bool OverlayManager::anyWindowTakesInput() const
{
    if (!m_clickThrough)
        return true;
    for (auto it = m_overrides.cbegin(); it != m_overrides.cend(); ++it) {
        if (!it.value())
            return true;
    }
    for (auto it = m_pointerHeld.cbegin(); it != m_pointerHeld.cend(); ++it) {
        if (it.value() && m_windows.contains(it.key()))
            return true;
    }
    return false;
}

void OverlayManager::setWindowInputRegion(const QString &id, const QRegion &region)
{
    m_inputRegions.insert(id, region);
    applyInputRegion(id);
}

void OverlayManager::applyInputRegion(const QString &id)
{
    QWindow *target = window(id);
    const auto region = m_inputRegions.constFind(id);
    if (!target || !m_backend || region == m_inputRegions.constEnd())
        return;
    // The backend works in the window's own coordinates, so a window that moved gets its region again.
    const QRegion local = region->translated(-target->position());
    const auto applied = m_appliedRegions.constFind(id);
    if (applied != m_appliedRegions.constEnd() && *applied == local)
        return;
    m_appliedRegions.insert(id, local);
    m_backend->setInputRegion(target, local);
}

void OverlayManager::setWindowHoldsPointer(const QString &id, bool held)
{
    if (m_pointerHeld.value(id) == held)
        return;
    const bool tookInput = anyWindowTakesInput();
    m_pointerHeld.insert(id, held);
    followInputChange(tookInput);
}

bool OverlayManager::shapesInput() const
{
    return m_backend && m_backend->shapesInput();
}

void OverlayManager::followInputChange(bool tookInput)
{
    // While every overlay window lets the mouse through, the keyboard belongs to the presenter's application: note
    // who has it when one of ours starts taking input (a press there activates it), and hand it back when they all
    // let input through again (a drawing tool put away, the pointer off the controls, a selection or dialog over).
    const bool takesInput = anyWindowTakesInput();
    if (!m_backend || takesInput == tookInput)
        return;
    if (takesInput)
        m_backend->rememberKeyboardOwner();
    else
        m_backend->returnKeyboard();
}

void OverlayManager::raiseWindow(const QString &displayId)
{
    QWindow *target = window(displayId);
    if (target && m_backend)
        m_backend->raise(target);
}

void OverlayManager::registerWindow(const QString &id, QWindow *window)
{
    if (!window)
        return;
    m_windows.insert(id, window);
    m_appliedRegions.remove(id);
    applyInputRegion(id);
    applyClickThrough(window, effectiveClickThrough(id));
}

void OverlayManager::unregisterWindow(const QString &id)
{
    m_windows.remove(id);
    m_overrides.remove(id);
    m_pointerHeld.remove(id);
    m_appliedRegions.remove(id);
}

void OverlayManager::applyClickThroughToAll(bool enabled)
{
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        applyClickThrough(it.value(), enabled);
}

bool OverlayManager::effectiveClickThrough(const QString &id) const
{
    return m_overrides.value(id, m_clickThrough);
}

QWindow *OverlayManager::window(const QString &id) const
{
    return m_windows.value(id).data();
}

void OverlayManager::applyClickThrough(QWindow *window, bool enabled)
{
    // A window destroyed without being unregistered leaves a null entry behind; it is skipped.
    if (!window || !m_backend)
        return;
    m_backend->setClickThrough(window, enabled);
}
