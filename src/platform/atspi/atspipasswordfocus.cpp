#include "platform/atspi/atspipasswordfocus.h"

#include "platform/atspi/atspifocussearch.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace {

const QString kRegistryService = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString kRegistryInterface = QStringLiteral("org.a11y.atspi.Registry");
const QString kObjectEvents = QStringLiteral("org.a11y.atspi.Event.Object");
const QString kWindowEvents = QStringLiteral("org.a11y.atspi.Event.Window");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

// Toolkits send nothing until someone registers for it; Qt sends window events only once window:activate is
// registered, and it sends no loss of the focus when its window is deactivated.
const QStringList kEvents = { QStringLiteral("object:state-changed:focused"), QStringLiteral("window:activate"),
                              QStringLiteral("window:deactivate") };

constexpr int kReconnectDelayMs = 2000;
constexpr int kCallTimeoutMs = 5000;

}

AtspiPasswordFocus::AtspiPasswordFocus(QObject *parent)
    : PasswordFocusSource(parent)
{
    m_unmuteSettle.setSingleShot(true);
    m_unmuteSettle.setInterval(UnmuteSettleMs);
    connect(&m_unmuteSettle, &QTimer::timeout, this, [this] { setPasswordFocused(m_tracker.passwordFocused()); });
    m_reconnect.setSingleShot(true);
    m_reconnect.setInterval(kReconnectDelayMs);
    connect(&m_reconnect, &QTimer::timeout, this, [this] {
        if (m_running) {
            m_running = false;
            start();
        }
    });
}

AtspiPasswordFocus::~AtspiPasswordFocus()
{
    closeBus();
}

void AtspiPasswordFocus::start()
{
    if (m_running)
        return;
    m_running = true;
    const int generation = ++m_generation;

    const QString fromEnvironment = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!fromEnvironment.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, fromEnvironment] {
                if (generation == m_generation)
                    connectToAddress(fromEnvironment);
            },
            Qt::QueuedConnection);
        return;
    }

    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        const QString reason = QStringLiteral("no session bus (%1)").arg(session.lastError().message());
        QMetaObject::invokeMethod(
            this,
            [this, generation, reason] {
                if (generation == m_generation)
                    fail(reason);
            },
            Qt::QueuedConnection);
        return;
    }
    // The first call starts the accessibility bus, which takes a moment: never wait for it here.
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    auto *watcher = new QDBusPendingCallWatcher(session.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (generation != m_generation)
            return;
        const QDBusPendingReply<QString> reply = *w;
        if (reply.isError())
            fail(QStringLiteral("org.a11y.Bus.GetAddress failed: %1").arg(reply.error().message()));
        else
            connectToAddress(reply.value());
    });
}

void AtspiPasswordFocus::stop()
{
    if (!m_running)
        return;
    m_running = false;
    ++m_generation;
    m_reconnect.stop();
    closeBus();
}

void AtspiPasswordFocus::connectToAddress(const QString &address)
{
    m_busName = QStringLiteral("quorvel-atspi-%1").arg(++m_connections);
    QDBusConnection bus = QDBusConnection::connectToBus(address, m_busName);
    if (!bus.isConnected()) {
        const QString error = bus.lastError().message();
        fail(QStringLiteral("cannot connect to the accessibility bus at %1: %2").arg(address, error));
        return;
    }
    const QStringList focusedOnly { QStringLiteral("focused") };
    bool ok = bus.connect(QString(), QString(), kObjectEvents, QStringLiteral("StateChanged"), focusedOnly, QString(),
                          this, SLOT(onStateChanged(QDBusMessage)));
    ok = bus.connect(QString(), QString(), kWindowEvents, QStringLiteral("Activate"), this,
                     SLOT(onWindowActivated(QDBusMessage)))
        && ok;
    ok = bus.connect(QString(), QString(), kWindowEvents, QStringLiteral("Deactivate"), this,
                     SLOT(onWindowDeactivated(QDBusMessage)))
        && ok;
    ok = bus.connect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                     SLOT(onNameOwnerChanged(QString, QString, QString)))
        && ok;
    ok = bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                     QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), this,
                     SLOT(onBusDisconnected()))
        && ok;
    if (!ok) {
        fail(QStringLiteral("cannot listen on the accessibility bus: %1").arg(bus.lastError().message()));
        return;
    }
    registerEvents();
    qDebug().noquote() << "AtspiPasswordFocus: following the keyboard focus on the accessibility bus";
}

void AtspiPasswordFocus::registerEvents()
{
    QDBusConnection bus(m_busName);
    const int generation = m_generation;
    for (const QString &event : kEvents) {
        QDBusMessage call = QDBusMessage::createMethodCall(kRegistryService, kRegistryPath, kRegistryInterface,
                                                           QStringLiteral("RegisterEvent"));
        call << event << QStringList() << QString();
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, generation, event](QDBusPendingCallWatcher *w) {
                    w->deleteLater();
                    if (generation != m_generation || !w->isError())
                        return;
                    fail(QStringLiteral("the accessibility registry refused the event %1: %2")
                             .arg(event, w->error().message()));
                });
    }
}

void AtspiPasswordFocus::fail(const QString &reason)
{
    if (!m_running)
        return;
    m_running = false;
    ++m_generation;
    closeBus();
    emit unavailable(reason);
}

void AtspiPasswordFocus::closeBus()
{
    m_unmuteSettle.stop();
    m_tracker.clear();
    m_senderPids.clear();
    m_ownSenders.clear();
    if (!m_busName.isEmpty()) {
        // Closing our connection ends the registrations: the registry forgets a listener whose name vanishes, and
        // applications stop reporting every key press to it.
        QDBusConnection bus(m_busName);
        bus.disconnect(QString(), QString(), kObjectEvents, QStringLiteral("StateChanged"),
                       { QStringLiteral("focused") }, QString(), this, SLOT(onStateChanged(QDBusMessage)));
        bus.disconnect(QString(), QString(), kWindowEvents, QStringLiteral("Activate"), this,
                       SLOT(onWindowActivated(QDBusMessage)));
        bus.disconnect(QString(), QString(), kWindowEvents, QStringLiteral("Deactivate"), this,
                       SLOT(onWindowDeactivated(QDBusMessage)));
        bus.disconnect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                       SLOT(onNameOwnerChanged(QString, QString, QString)));
        bus.disconnect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                       QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), this,
                       SLOT(onBusDisconnected()));
        QDBusConnection::disconnectFromBus(m_busName);
        m_busName.clear();
    }
    setPasswordFocused(false);
}

void AtspiPasswordFocus::onStateChanged(const QDBusMessage &message)
{
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2 || args.at(0).toString() != QLatin1String("focused"))
        return;
    const QString app = message.service();
    if (m_ownSenders.contains(app))
        return;
    learnSenderProcess(app);
    if (args.at(1).toInt() == 1) {
        const quint64 token = m_tracker.focusGained(app, message.path());
        queryRole(app, message.path(), token);
    } else {
        m_tracker.focusLost(app, message.path());
    }
    decisionMayHaveChanged();
}

void AtspiPasswordFocus::onWindowActivated(const QDBusMessage &message)
{
    // A window that opens with the focus already in its field announces no focus change: ask the window.
    const QString app = message.service();
    if (m_ownSenders.contains(app))
        return;
    learnSenderProcess(app);
    searchFocusOfWindow(app, message.path(), m_tracker.windowActivated(app), 0);
}

void AtspiPasswordFocus::searchFocusOfWindow(const QString &app, const QString &window, quint64 stamp, int attempt)
{
    auto *search = new AtspiFocusSearch(m_busName, app, window, this);
    const int generation = m_generation;
    connect(search, &AtspiFocusSearch::found, this,
            [this, generation, app, window, stamp, attempt](const QString &focusApp, const QString &path) {
                if (generation != m_generation)
                    return;
                if (path.isEmpty()) {
                    // The toolkit may mark its field focused a moment after it announces the window: look again a
                    // few times, unless a focus event of the application has told us since.
                    if (attempt + 1 < FocusSearchAttempts && m_tracker.activationCurrent(app, stamp)) {
                        QTimer::singleShot(
                            FocusSearchRetryMs * (attempt + 1), this, [this, generation, app, window, stamp, attempt] {
                                if (generation == m_generation && m_tracker.activationCurrent(app, stamp))
                                    searchFocusOfWindow(app, window, stamp, attempt + 1);
                            });
                    }
                    return;
                }
                const quint64 token = m_tracker.focusFoundOnActivation(focusApp, path, stamp);
                if (token == 0)
                    return;
                queryRole(focusApp, path, token);
                decisionMayHaveChanged();
            });
    search->start();
}

void AtspiPasswordFocus::onWindowDeactivated(const QDBusMessage &message)
{
    m_tracker.appDeactivated(message.service());
    decisionMayHaveChanged();
}

void AtspiPasswordFocus::onNameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner)
{
    Q_UNUSED(oldOwner)
    // An application that quit or was killed sends no loss of its focus: its unique name going away is the last
    // word of it.
    if (!name.startsWith(QLatin1Char(':')) || !newOwner.isEmpty())
        return;
    m_senderPids.remove(name);
    m_ownSenders.remove(name);
    m_tracker.appGone(name);
    decisionMayHaveChanged();
}

void AtspiPasswordFocus::onBusDisconnected()
{
    if (!m_running)
        return;
    qWarning("AtspiPasswordFocus: the accessibility bus went away; trying again in %d ms", kReconnectDelayMs);
    ++m_generation;
    closeBus();
    m_reconnect.start();
}

void AtspiPasswordFocus::queryRole(const QString &app, const QString &path, quint64 token)
{
    QDBusMessage call = QDBusMessage::createMethodCall(app, path, QStringLiteral("org.a11y.atspi.Accessible"),
                                                       QStringLiteral("GetRole"));
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection(m_busName).asyncCall(call, kCallTimeoutMs), this);
    const int generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation, app, path, token](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                if (generation != m_generation)
                    return;
                const QDBusPendingReply<uint> reply = *w;
                // An object that vanished before answering is no password field to guard.
                m_tracker.roleKnown(app, path, token, reply.isError() ? 0u : reply.value());
                decisionMayHaveChanged();
            });
}

void AtspiPasswordFocus::learnSenderProcess(const QString &app)
{
    // Our own windows may be accessible too; their focus says nothing about where the presenter types.
    if (m_senderPids.contains(app))
        return;
    m_senderPids.insert(app, 0);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    call << app;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection(m_busName).asyncCall(call, kCallTimeoutMs), this);
    const int generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation, app](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (generation != m_generation)
            return;
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            return;
        m_senderPids.insert(app, qint64(reply.value()));
        if (qint64(reply.value()) == QCoreApplication::applicationPid()) {
            m_ownSenders.insert(app);
            m_tracker.appDeactivated(app);
            decisionMayHaveChanged();
        }
    });
}

void AtspiPasswordFocus::decisionMayHaveChanged()
{
    if (m_tracker.passwordFocused()) {
        // Muting never waits.
        m_unmuteSettle.stop();
        setPasswordFocused(true);
    } else if (m_passwordFocused && !m_unmuteSettle.isActive()) {
        m_unmuteSettle.start();
    }
}

void AtspiPasswordFocus::setPasswordFocused(bool focused)
{
    if (m_passwordFocused == focused)
        return;
    m_passwordFocused = focused;
    emit passwordFocusedChanged(focused);
}
