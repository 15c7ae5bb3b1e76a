#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

class AppController;
class GlxDrawableKeeper;

// Holds the drawables of the program's Qt Quick windows (see GlxDrawableKeeper) while they draw in turn with one
// another: with the overlay on and a tool other than the pointer (the spotlight follows the pointer, the pen draws)
// and while a recording runs. At rest with the pointer tool only one window draws at a time, now and then, and
// nothing is held: a held window keeps its back buffer (8 MB for a full-display one) and a context of its own.
class DrawableHolding : public QObject
{
    Q_OBJECT

public:
    // Does nothing where holding does not help (see GlxDrawableKeeper::useful).
    explicit DrawableHolding(AppController *controller, QObject *parent = nullptr);

private:
    void apply();

    AppController *m_controller = nullptr;
    GlxDrawableKeeper *m_keeper = nullptr;
    QList<QPointer<QQuickWindow>> m_windows;
};
