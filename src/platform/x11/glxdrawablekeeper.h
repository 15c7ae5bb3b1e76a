#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QWindow;

// Qt's basic render loop draws every window with one OpenGL context that it moves from window to window. Mesa's
// GLX frees a window's drawable, its back buffer with it, when the last context bound to the window lets go of it,
// so with the software rasteriser every frame of a window drawn after another window's frame starts from a new
// shared-memory back buffer that has to be faulted in and cleared: 8 MB for a full-HD overlay, tens of milliseconds
// of CPU on a slow machine, at each turn while the spotlight or the ink and the heads-up window draw together.
// A held window keeps its drawable: a context of its own that never draws stays bound to it on a thread of its own.
// That costs the window's back buffer while it does not draw and about 2 MiB for the context, so windows are held
// only while they draw in turn.
class GlxDrawableKeeper : public QObject
{
    Q_OBJECT

public:
    explicit GlxDrawableKeeper(QObject *parent = nullptr);
    ~GlxDrawableKeeper() override;

    // Whether holding helps here: X11 with direct-rendering GLX, Qt Quick drawing with OpenGL in the basic render
    // loop.
    static bool useful();

    // Holds the window's drawable, or lets go of it. A window not yet created is held once it is; a window is let go
    // of before its X window is destroyed.
    void setHeld(QWindow *window, bool held);
    bool isHeld(QWindow *window) const;
    int heldCount() const { return int(m_holds.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Hold;
    void bind(QWindow *window);
    void release(QWindow *window);

    QHash<QWindow *, Hold *> m_holds;
    // Windows asked to be held that have no X window yet.
    QSet<QWindow *> m_wanted;
    QSet<QWindow *> m_watched;
};
