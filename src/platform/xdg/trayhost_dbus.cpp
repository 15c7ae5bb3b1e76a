#include "platform/trayhost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QVariant>

namespace TrayHost {

bool menuGoesOverDBus()
{
    // Qt puts the icon on the status-notifier watcher whenever a host has registered with it, and uses the
    // X11 embedding tray otherwise; ask the same question.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    if (!bus.interface()->isServiceRegistered(watcher).value())
        return false;
    QDBusInterface iface(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
    return iface.isValid() && iface.property("IsStatusNotifierHostRegistered").toBool();
}

}
