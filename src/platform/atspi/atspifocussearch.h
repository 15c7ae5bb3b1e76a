#pragma once

#include <QObject>
#include <QQueue>
#include <QString>

class QDBusMessage;
class QDBusPendingCallWatcher;

// Looks for the object that has the keyboard focus below one accessible (an activated window) of one
// application: first with the Collection interface's single query, and where the application does not offer it, by
// walking the children, visiting at most MaxVisitedObjects objects so that a huge tree cannot keep the bus busy.
// Reports once through found() and then deletes itself.
class AtspiFocusSearch : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxVisitedObjects = 400;

    AtspiFocusSearch(const QString &busName, const QString &app, const QString &path, QObject *parent = nullptr);

    void start();

signals:
    // `path` is the focused object's path, or empty when none was found.
    void found(const QString &app, const QString &path);

private:
    struct Node {
        QString app;
        QString path;
    };

    QDBusPendingCallWatcher *call(const Node &node, const QString &interface, const QString &method,
                                  const QList<QVariant> &arguments = {});
    void walkNext();
    void finish(const QString &app, const QString &path);

    QString m_busName;
    Node m_root;
    QQueue<Node> m_queue;
    int m_visited = 0;
};
