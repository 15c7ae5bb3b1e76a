#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>

#include <functional>

class QQuickItem;
class QQuickWindow;

// What a transparent Qt Quick window draws, in its own logical pixels: the scene bounding rectangles of the visible
// items that paint (containers are walked, not taken), clipped where an item clips, each grown by `marginPx` for
// antialiasing. Hidden items and items at opacity 0 draw nothing, and neither do their children. The popup layer is
// part of the content item, so menus, tool tips and dialogs count.
QRegion paintedRegion(QQuickItem *root, qreal marginPx = 2);

// Hands a window's painted region to `apply` at every frame: looked at on the GUI thread just before the frame is
// synchronised (the basic render loop, which the overlay windows use), so a region that grows reaches the X server
// ahead of the frame that shows the new content. Only a frame the window renders anyway looks; `apply` sends only
// what changed. Under a render loop that synchronises on a thread of its own nothing is handed on.
class PaintedRegionFollower : public QObject
{
public:
    PaintedRegionFollower(QQuickWindow *window, std::function<void(QWindow *, const QRegion &)> apply);

private:
    void follow();

    QPointer<QQuickWindow> m_window;
    std::function<void(QWindow *, const QRegion &)> m_apply;
};
