#include "platform/trayhost.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace {

// Asked once at start-up: a bus that does not answer must not hold the program up for D-Bus's default 25 s.
constexpr int BusTimeoutMs = 1000;

QVariant firstReplyArgument(const QDBusMessage &call)
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, BusTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

}

namespace TrayHost {

bool menuGoesOverDBus()
{
    // Qt puts the icon on the status-notifier watcher whenever a host has registered with it, and uses the
    // X11 embedding tray otherwise; ask the same question.
    if (!QDBusConnection::sessionBus().isConnected())
        return false;
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");

    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << watcher;
    if (!firstReplyArgument(hasOwner).toBool())
        return false;

    QDBusMessage get = QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    return firstReplyArgument(get).value<QDBusVariant>().variant().toBool();
}

}
