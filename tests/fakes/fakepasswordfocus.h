#pragma once

#include "platform/passwordfocus.h"

// A focus source in memory: the test moves the focus into or out of a password field, or makes the
// accessibility bus unreachable; it counts how often following the focus was started.
class FakePasswordFocus : public PasswordFocusSource
{
    Q_OBJECT

public:
    using PasswordFocusSource::PasswordFocusSource;

    void start() override;
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    bool passwordFocused() const override { return m_running && m_password; }

    // Empty: start() succeeds; otherwise start() fails with this reason, as an unreachable bus does.
    void setUnavailableReason(const QString &reason) { m_unavailableReason = reason; }
    void setPasswordFocused(bool focused);
    int starts() const { return m_starts; }

private:
    QString m_unavailableReason;
    bool m_running = false;
    bool m_password = false;
    int m_starts = 0;
};
