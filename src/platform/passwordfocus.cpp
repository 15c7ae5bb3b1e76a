// Chooses how the password focus is followed, once, from the platform the application runs on.
#include "platform/passwordfocus.h"

#include "platform/atspi/atspipasswordfocus.h"

#include <QGuiApplication>
#include <QTimer>

NullPasswordFocusSource::NullPasswordFocusSource(const QString &reason, QObject *parent)
    : PasswordFocusSource(parent)
    , m_reason(reason)
{
}

void NullPasswordFocusSource::start()
{
    m_running = true;
    QTimer::singleShot(0, this, [this] {
        if (m_running)
            emit unavailable(m_reason);
    });
}

std::unique_ptr<PasswordFocusSource> createPasswordFocusSource()
{
    // Accessibility buses exist on X11 and Wayland desktops alike; only the offscreen and minimal platforms
    // (tests, tools) have no desktop to follow.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return std::make_unique<AtspiPasswordFocus>();
    return std::make_unique<NullPasswordFocusSource>(
        QStringLiteral("no desktop accessibility on the platform %1").arg(platform));
}
