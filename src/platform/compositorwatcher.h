#pragma once

#include <QObject>

#include <memory>

// Whether a compositing manager is running on the display. Without one the transparent overlay windows would
// cover every display in black, so they are kept off screen until one appears.
class CompositorWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // True while a compositing manager runs, and on platforms that always composite or cannot tell.
    virtual bool running() const = 0;

    // The watcher for the running platform; a null one (offscreen, Wayland) always reports one running.
    static std::unique_ptr<CompositorWatcher> create(QObject *parent = nullptr);

signals:
    void runningChanged(bool running);
};
