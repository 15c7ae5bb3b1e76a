// A stand-in for the desktop portal's settings, for the tests of "follow the system": on the session bus it owns
// org.freedesktop.portal.Desktop and answers org.freedesktop.portal.Settings' Read and ReadOne for the appearance
// colour scheme (1 prefers dark, 2 prefers light, 0 has no preference). It starts with the value given as its
// argument and prints "ready" once the name is owned. Each line "scheme N" on its standard input changes the value
// and sends SettingChanged, as a desktop does when the user switches its theme.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString Group = QStringLiteral("org.freedesktop.appearance");
const QString Key = QStringLiteral("color-scheme");

class PortalSettings : public QDBusVirtualObject
{
public:
    explicit PortalSettings(uint scheme)
        : m_scheme(scheme)
    {
    }

    void setScheme(uint scheme, QDBusConnection bus)
    {
        m_scheme = scheme;
        QDBusMessage changed = QDBusMessage::createSignal(Path, Interface, QStringLiteral("SettingChanged"));
        changed << Group << Key << QVariant::fromValue(QDBusVariant(m_scheme));
        bus.send(changed);
    }

    QString introspect(const QString &) const override
    {
        return QStringLiteral("<interface name=\"org.freedesktop.portal.Settings\">"
                              "<method name=\"Read\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"s\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>"
                              "<method name=\"ReadOne\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"s\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>"
                              "<signal name=\"SettingChanged\"><arg type=\"s\"/><arg type=\"s\"/>"
                              "<arg type=\"v\"/></signal></interface>");
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != Interface)
            return false;
        const QList<QVariant> args = message.arguments();
        const bool known = args.size() == 2 && args[0].toString() == Group && args[1].toString() == Key;
        if (message.member() != QStringLiteral("Read") && message.member() != QStringLiteral("ReadOne"))
            return false;
        if (!known) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                     QStringLiteral("Requested setting not found")));
            return true;
        }
        // Read wraps the value once more than ReadOne, as the older portal does.
        const QVariant value = QVariant::fromValue(QDBusVariant(m_scheme));
        connection.send(message.createReply(message.member() == QStringLiteral("Read")
                                                ? QVariant::fromValue(QDBusVariant(value))
                                                : value));
        return true;
    }

private:
    uint m_scheme;
};

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "quorvel_portalsettings: no session bus\n");
        return 1;
    }
    PortalSettings settings(argc > 1 ? QString::fromLocal8Bit(argv[1]).toUInt() : 0);
    if (!bus.registerVirtualObject(Path, &settings) || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "quorvel_portalsettings: cannot own the portal's name\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, int(got));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QList<QByteArray> words = pending.left(end).trimmed().split(' ');
            pending.remove(0, end + 1);
            if (words.size() == 2 && words[0] == "scheme")
                settings.setScheme(words[1].toUInt(), bus);
        }
    });
    return app.exec();
}
