#include "platform/atspi/atspifocussearch.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMap>

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kCollection = QStringLiteral("org.a11y.atspi.Collection");
constexpr int kCallTimeoutMs = 2000;
constexpr uint kFocusedState = 12;
// The object reference that stands for "no object".
const QString kNullPath = QStringLiteral("/org/a11y/atspi/null");

// The match rule "every object whose states include FOCUSED": states as two 32-bit words and how they match (all),
// then attributes, roles and interfaces, each empty and not looked at, and no inversion.
QDBusArgument focusedRule()
{
    QDBusArgument rule;
    rule.beginStructure();
    rule << QList<int> { int(1u << kFocusedState), 0 } << 1;
    rule << QMap<QString, QString>() << 0;
    rule << QList<int>() << 0;
    rule << QStringList() << 0;
    rule << false;
    rule.endStructure();
    return rule;
}

// An array of object references, a(so), as GetMatches and GetChildren return it.
QList<std::pair<QString, QString>> objectReferences(const QDBusMessage &reply)
{
    QList<std::pair<QString, QString>> objects;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return objects;
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a(so)"))
        return objects;
    argument.beginArray();
    while (!argument.atEnd()) {
        QString app;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> app >> path;
        argument.endStructure();
        if (!app.isEmpty() && path.path() != kNullPath)
            objects.append({ app, path.path() });
    }
    argument.endArray();
    return objects;
}

}

AtspiFocusSearch::AtspiFocusSearch(const QString &busName, const QString &app, const QString &path, QObject *parent)
    : QObject(parent)
    , m_busName(busName)
    , m_root { app, path }
{
}

QDBusPendingCallWatcher *AtspiFocusSearch::call(const Node &node, const QString &interface, const QString &method,
                                                const QList<QVariant> &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(node.app, node.path, interface, method);
    message.setArguments(arguments);
    return new QDBusPendingCallWatcher(QDBusConnection(m_busName).asyncCall(message, kCallTimeoutMs), this);
}

void AtspiFocusSearch::start()
{
    const QList<QVariant> arguments { QVariant::fromValue(focusedRule()), 0u, 1, true };
    auto *watcher = call(m_root, kCollection, QStringLiteral("GetMatches"), arguments);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() == QDBusMessage::ReplyMessage) {
            const auto objects = objectReferences(reply);
            if (objects.isEmpty())
                finish(m_root.app, QString());
            else
                finish(objects.constFirst().first, objects.constFirst().second);
            return;
        }
        // No Collection (Qt applications, for one): look through the tree.
        m_queue.enqueue(m_root);
        walkNext();
    });
}

void AtspiFocusSearch::walkNext()
{
    if (m_queue.isEmpty() || m_visited >= MaxVisitedObjects) {
        finish(m_root.app, QString());
        return;
    }
    const Node node = m_queue.dequeue();
    ++m_visited;
    auto *watcher = call(node, kAccessible, QStringLiteral("GetState"));
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, node](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QList<uint>> state = *w;
        if (!state.isError() && !state.value().isEmpty() && (state.value().constFirst() & (1u << kFocusedState))) {
            finish(node.app, node.path);
            return;
        }
        auto *children = call(node, kAccessible, QStringLiteral("GetChildren"));
        connect(children, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *c) {
            c->deleteLater();
            for (const auto &[app, path] : objectReferences(c->reply()))
                m_queue.enqueue({ app, path });
            walkNext();
        });
    });
}

void AtspiFocusSearch::finish(const QString &app, const QString &path)
{
    emit found(app, path);
    deleteLater();
}
