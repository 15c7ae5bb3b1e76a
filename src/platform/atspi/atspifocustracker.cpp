#include "platform/atspi/atspifocustracker.h"

quint64 AtspiFocusTracker::focusGained(const QString &app, const QString &path)
{
    m_activations.remove(app);
    // A password field that just lost the focus to another field of its application counts as in force too:
    // toolkits announce the loss before the gain.
    const bool wasPassword = passwordFocused() || app == m_passwordLostBy;
    m_passwordLostBy.clear();
    AppFocus &focus = m_apps[app];
    // Until its role is known, a newly focused object keeps the decision in force: a password field left for
    // another must not show the next key before the reply says what the new one is. A repeated gain of the same
    // object (some toolkits send two) keeps what is known about it.
    if (focus.path != path) {
        focus.path = path;
        focus.password = wasPassword;
    }
    focus.token = m_nextToken++;
    m_current = app;
    return focus.token;
}

void AtspiFocusTracker::roleKnown(const QString &app, const QString &path, quint64 token, uint role)
{
    const auto it = m_apps.find(app);
    if (it == m_apps.end() || it->path != path || it->token != token)
        return;
    it->password = role == PasswordTextRole;
}

void AtspiFocusTracker::focusLost(const QString &app, const QString &path)
{
    m_activations.remove(app);
    // A late loss of an object the application has already moved away from says nothing about the current one.
    const auto it = m_apps.find(app);
    if (it == m_apps.end() || it->path != path)
        return;
    if (it->password && app == m_current)
        m_passwordLostBy = app;
    m_apps.erase(it);
}

void AtspiFocusTracker::appDeactivated(const QString &app)
{
    m_apps.remove(app);
    m_activations.remove(app);
    if (app == m_passwordLostBy)
        m_passwordLostBy.clear();
}

void AtspiFocusTracker::appGone(const QString &app)
{
    appDeactivated(app);
    if (app == m_current)
        m_current.clear();
}

quint64 AtspiFocusTracker::windowActivated(const QString &app)
{
    const quint64 stamp = m_nextToken++;
    m_activations.insert(app, stamp);
    return stamp;
}

quint64 AtspiFocusTracker::focusFoundOnActivation(const QString &app, const QString &path, quint64 stamp)
{
    if (!activationCurrent(app, stamp))
        return 0;
    return focusGained(app, path);
}

bool AtspiFocusTracker::activationCurrent(const QString &app, quint64 stamp) const
{
    const auto it = m_activations.constFind(app);
    return it != m_activations.constEnd() && *it == stamp;
}

void AtspiFocusTracker::clear()
{
    m_apps.clear();
    m_activations.clear();
    m_current.clear();
    m_passwordLostBy.clear();
}

bool AtspiFocusTracker::passwordFocused() const
{
    const auto it = m_apps.constFind(m_current);
    return it != m_apps.constEnd() && it->password;
}
