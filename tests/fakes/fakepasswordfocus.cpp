#include "fakepasswordfocus.h"

void FakePasswordFocus::start()
{
    if (m_running)
        return;
    ++m_starts;
    if (!m_unavailableReason.isEmpty()) {
        emit unavailable(m_unavailableReason);
        return;
    }
    m_running = true;
}

void FakePasswordFocus::setPasswordFocused(bool focused)
{
    if (m_password == focused)
        return;
    m_password = focused;
    if (m_running)
        emit passwordFocusedChanged(focused);
}
