// Which tray menu the program builds: painted rows for a tray that embeds the icon, plain entries where a
// status-notifier host on the session bus draws the menu. A private session bus carries a stand-in watcher.
#include "platform/trayhost.h"
#include "testsupport.h"
#include "traymanager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QWidgetAction>

namespace {

class StandInWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)

public:
    bool host = false;
    bool hostRegistered() const { return host; }
};

}

class TestTrayHost : public QObject
{
    Q_OBJECT

private:
    QProcess m_bus;
    StandInWatcher m_watcher;

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is not installed (scripts/install-deps.sh installs it)");
        // Before the first use of the session bus, so the connection goes to this private one.
        m_bus.start(daemon,
                    { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address") });
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(QDBusConnection::sessionBus().registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                                                             QDBusConnection::ExportAllProperties));
    }

    void cleanupTestCase()
    {
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished(5000);
        }
    }

    void menuStyleFollowsTheTrayHost_data()
    {
        QTest::addColumn<bool>("watcher");
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("painted");
        QTest::newRow("no watcher: embedding tray") << false << false << true;
        QTest::newRow("watcher without a host") << true << false << true;
        QTest::newRow("watcher with a host") << true << true << false;
    }

    void menuStyleFollowsTheTrayHost()
    {
        QFETCH(bool, watcher);
        QFETCH(bool, host);
        QFETCH(bool, painted);

        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString service = QStringLiteral("org.kde.StatusNotifierWatcher");
        if (watcher)
            QVERIFY(bus.registerService(service));
        auto unregister = qScopeGuard([&] { bus.unregisterService(service); });
        m_watcher.host = host;

        QCOMPARE(TrayHost::menuGoesOverDBus(), !painted);
        TrayManager tray;
        QCOMPARE(tray.paintedMenu(), painted);
        // A tray that draws the menu itself must get entries with text, never widget rows it cannot show.
        for (QAction *action : tray.menu()->actions()) {
            QCOMPARE(qobject_cast<QWidgetAction *>(action) != nullptr, painted && !action->isSeparator());
            if (!painted && !action->isSeparator())
                QVERIFY(!action->text().isEmpty());
        }
    }
};

QTEST_MAIN(TestTrayHost)
#include "tst_trayhost.moc"
