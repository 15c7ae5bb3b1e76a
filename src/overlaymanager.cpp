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
    return false;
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
    applyClickThrough(window, effectiveClickThrough(id));
}

void OverlayManager::unregisterWindow(const QString &id)
{
    m_windows.remove(id);
    m_overrides.remove(id);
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
