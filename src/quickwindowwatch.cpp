#include "quickwindowwatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>

namespace {

class Watcher : public QObject
{
public:
    explicit Watcher(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

    static Watcher *instance()
    {
        static QPointer<Watcher> watcher;
        if (!watcher && qApp)
            watcher = new Watcher(qApp);
        return watcher;
    }

    void add(QObject *context, std::function<void(QQuickWindow *)> visit)
    {
        m_visitors.append({ context, std::move(visit), {} });
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows) {
            if (auto *quickWindow = qobject_cast<QQuickWindow *>(window))
                visitOnce(m_visitors.last(), quickWindow);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
                m_visitors.removeIf([](const Visitor &visitor) { return visitor.context.isNull(); });
                for (Visitor &visitor : m_visitors)
                    visitOnce(visitor, window);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Visitor {
        QPointer<QObject> context;
        std::function<void(QQuickWindow *)> visit;
        QSet<QQuickWindow *> seen;
    };

    void visitOnce(Visitor &visitor, QQuickWindow *window)
    {
        if (visitor.seen.contains(window))
            return;
        visitor.seen.insert(window);
        if (!m_watched.contains(window)) {
            m_watched.insert(window);
            // A later window may come at the same address: it is a new window then.
            connect(window, &QObject::destroyed, this, [this, window] {
                m_watched.remove(window);
                for (Visitor &visitor : m_visitors)
                    visitor.seen.remove(window);
            });
        }
        visitor.visit(window);
    }

    QList<Visitor> m_visitors;
    QSet<QQuickWindow *> m_watched;
};

}

void QuickWindowWatch::forEachWindow(QObject *context, std::function<void(QQuickWindow *)> visit)
{
    if (Watcher *watcher = Watcher::instance())
        watcher->add(context, std::move(visit));
}
