#include "paintedregion.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

namespace {

QRect grown(const QRectF &rect, qreal margin)
{
    return rect.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void collect(const QQuickItem *item, const QRectF &clip, qreal margin, QRegion &region)
{
    // Opacity 0 takes the whole subtree out of the scene graph's rendering.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    QRectF within = clip;
    if (item->clip())
        within &= item->mapRectToScene(item->clipRect());
    if (within.isEmpty())
        return;
    // A layer (a texture provider) draws the item and its children through one texture in the item's own bounds,
    // through its effect where it has one.
    if (item->flags().testFlag(QQuickItem::ItemHasContents) || item->isTextureProvider()) {
        const QRectF bounds = item->mapRectToScene(item->boundingRect()) & within;
        if (!bounds.isEmpty())
            region += grown(bounds, margin);
    }
    const auto children = item->childItems();
    for (const QQuickItem *child : children)
        collect(child, within, margin, region);
}

}

QRegion paintedRegion(QQuickItem *root, qreal marginPx)
{
    QRegion region;
    if (!root)
        return region;
    // Nothing reaches the window outside it: a clip at the window's bounds keeps the region there.
    QRectF window(QPointF(-1e6, -1e6), QSizeF(2e6, 2e6));
    if (QQuickWindow *quickWindow = root->window())
        window = QRectF(QPointF(0, 0), QSizeF(quickWindow->size()));
    collect(root, window, marginPx, region);
    return region;
}

PaintedRegionFollower::PaintedRegionFollower(QQuickWindow *window,
                                             std::function<void(QWindow *, const QRegion &)> apply)
    : QObject(window)
    , m_window(window)
    , m_apply(std::move(apply))
{
    // Direct: the basic render loop synchronises on the GUI thread, after the items are polished and before the
    // frame is rendered and swapped.
    connect(window, &QQuickWindow::beforeSynchronizing, this, &PaintedRegionFollower::follow, Qt::DirectConnection);
}

void PaintedRegionFollower::follow()
{
    // A render loop of another kind synchronises on its render thread: no shape then, the window stays whole.
    if (!m_window || QThread::currentThread() != thread())
        return;
    if (m_apply)
        m_apply(m_window, paintedRegion(m_window->contentItem()));
}
