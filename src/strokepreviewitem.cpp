#include "strokepreviewitem.h"

#include "drawingrendereritem.h"
#include "imagebandsnode.h"
#include "strokepainting.h"

#include <QPainter>
#include <QPen>
#include <QQuickWindow>
#include <QSGNode>
#include <QtMath>
#include <cmath>

using namespace StrokePainting;

namespace {

bool isTool(const Stroke &stroke, const char *tool)
{
    return stroke.tool == QLatin1String(tool);
}

// Pieces of a stroke painted one after the other must not add up where they overlap (an antialiased edge
// painted twice gets darker): the mask keeps, per pixel, the larger coverage. Each piece repeats the segments
// before it, so a pixel near a seam gets its coverage from one piece holding every segment around it.
constexpr int OverlapSegments = 8;

void maxInto(QImage *target, const QPoint &at, const QImage &coverage)
{
    for (int y = 0; y < coverage.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(target->scanLine(at.y() + y)) + at.x();
        const auto *in = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            if (qAlpha(in[x]) > qAlpha(out[x]))
                out[x] = in[x];
        }
    }
}

}

StrokePreviewItem::StrokePreviewItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

// Schedules a frame that paints the area (item coordinates) again, or all of the surface.
void StrokePreviewItem::repaint(const QRectF &area)
{
    if (area.isNull())
        m_repaintAll = true;
    else
        m_repaintArea |= area;
    update();
}

void StrokePreviewItem::begin(const QPointF &point, const QString &tool, int width, const QString &color, int smoothing)
{
    const bool wasActive = m_active;
    m_stroke = Stroke();
    m_stroke.tool = tool.isEmpty() ? QStringLiteral("pen") : tool;
    m_stroke.width = width;
    m_stroke.color = color;
    m_stroke.smoothing = smoothing;
    m_stroke.points.append(point);
    m_active = true;
    m_mask = QImage();
    m_maskSegments = 0;
    m_shapeRect = QRectF();
    m_paintedBounds = QRectF();
    // A single point paints nothing: a frame is only needed to take away an earlier stroke's preview.
    if (wasActive)
        repaint();
    else
        emit activeChanged();
    emit pointCountChanged();
}

void StrokePreviewItem::appendPoint(const QPointF &point)
{
    if (!m_active)
        return;
    m_stroke.points.append(point);
    const int n = int(m_stroke.points.size());
    if (isShape()) {
        // Rectangles, circles and arrows depend on the first and the last point only: repaint what the shape
        // covered and what it covers now.
        const qreal head = qMax<qreal>(15.0, 4.0 * effectiveWidth());
        const qreal margin = qMax(effectiveWidth(), head) + 2.0;
        const QRectF now =
            QRectF(m_stroke.points.first(), point).normalized().adjusted(-margin, -margin, margin, margin);
        const QRect dirty = (now | m_shapeRect).toAlignedRect();
        repaint(dirty);
        m_paintedBounds |= dirty;
        m_shapeRect = now;
    } else {
        const QRect dirty = logicalDirtyRect(qMax(0, n - 1 - (2 * smoothingRadius() + 5))).toAlignedRect();
        repaint(dirty);
        m_paintedBounds |= dirty;
    }
    emit pointCountChanged();
}

void StrokePreviewItem::clear()
{
    if (!m_active)
        return;
    m_active = false;
    m_stroke = Stroke();
    m_mask = QImage();
    m_maskSegments = 0;
    m_shapeRect = QRectF();
    m_paintedBounds = QRectF();
    repaint();
    emit activeChanged();
    emit pointCountChanged();
}

bool StrokePreviewItem::isShape() const
{
    return isTool(m_stroke, "rectangle") || isTool(m_stroke, "circle") || isTool(m_stroke, "arrow");
}

bool StrokePreviewItem::isCurved() const
{
    // The highlighter is always straight segments through the smoothed points, as committed.
    return m_stroke.smoothing > 0 && !isTool(m_stroke, "highlighter") && m_stroke.points.size() > 2;
}

bool StrokePreviewItem::isSquareEnded() const
{
    return isTool(m_stroke, "highlighter");
}

int StrokePreviewItem::smoothingRadius() const
{
    return StrokePainting::smoothingRadius(m_stroke.smoothing);
}

qreal StrokePreviewItem::effectiveWidth() const
{
    const int width = m_stroke.width > 0 ? m_stroke.width : 6;
    return isTool(m_stroke, "highlighter") ? qMax(5 * width, 14) : width;
}

QColor StrokePreviewItem::tint() const
{
    if (isTool(m_stroke, "eraser")) {
        // Nothing is erased before the stroke is committed: the eraser shows as a faint white trace.
        QColor white(Qt::white);
        white.setAlphaF(0.18f);
        return white;
    }
    QColor color = strokeColor(m_stroke.color, QColor(QStringLiteral("#F4C24A")));
    if (isTool(m_stroke, "highlighter"))
        color.setAlphaF(0.38f);
    return color;
}

// Point index as smoothPoints would return it for the points so far (same sums in the same order).
QPointF StrokePreviewItem::smoothedPoint(int index) const
{
    return StrokePainting::smoothedPoint(m_stroke.points, index, smoothingRadius());
}

// How many leading segments (straight) or curve pieces (curved) no later point can change. A smoothed point is
// final once its averaging window no longer reaches the last point; smoothing only starts at four points.
int StrokePreviewItem::stableSegments() const
{
    const int n = int(m_stroke.points.size());
    const int radius = smoothingRadius();
    // A curved stroke is a straight line until its third point: nothing of it is final before that.
    const bool curvedLater = m_stroke.smoothing > 0 && !isTool(m_stroke, "highlighter");
    if (n < 2 || (radius > 0 && n < 4) || (curvedLater && n < 3))
        return 0;
    if (isCurved())
        return radius == 0 ? n - 2 : qMax(0, n - 2 - radius);
    return radius == 0 ? n - 1 : qMax(0, n - 1 - radius);
}

// Straight segment j runs from point j - 1 to point j; curve piece j is the quadratic through point j that ends
// halfway to point j + 1. A square-ended path carries the segment before `first` along, so the join between them
// is painted as the whole path paints it, and its ends get the square caps as straight extensions.
QPainterPath StrokePreviewItem::segmentsPath(int first, int last, bool extendStart, bool extendEnd) const
{
    QPainterPath path;
    const int n = int(m_stroke.points.size());
    if (isCurved()) {
        const QPointF start = first == 1 ? smoothedPoint(0) : (smoothedPoint(first - 1) + smoothedPoint(first)) / 2.0;
        path.moveTo(start);
        for (int j = first; j <= qMin(last, n - 2); ++j) {
            const QPointF p = smoothedPoint(j);
            path.quadTo(p, (p + smoothedPoint(j + 1)) / 2.0);
        }
        if (last >= n - 1)
            path.lineTo(smoothedPoint(n - 1));
        return path;
    }
    const int from = isSquareEnded() ? qMax(0, first - 2) : first - 1;
    extendStart = extendStart && isSquareEnded();
    extendEnd = extendEnd && isSquareEnded();
    const qreal halfWidth = effectiveWidth() / 2.0;
    const QPointF p0 = smoothedPoint(from);
    if (extendStart && from == 0)
        path.moveTo(p0 + halfWidth * unitVector(smoothedPoint(1), p0));
    else
        path.moveTo(p0);
    if (extendStart && from == 0)
        path.lineTo(p0);
    QPointF previous = p0;
    QPointF current = p0;
    for (int j = from + 1; j <= last; ++j) {
        previous = current;
        current = smoothedPoint(j);
        path.lineTo(current);
    }
    if (extendEnd && last == n - 1)
        path.lineTo(current + halfWidth * unitVector(previous, current));
    return path;
}

QRectF StrokePreviewItem::logicalDirtyRect(int fromPoint) const
{
    const QList<QPointF> &points = m_stroke.points;
    QRectF rect(points.at(fromPoint), QSizeF(0, 0));
    for (int i = fromPoint + 1; i < points.size(); ++i) {
        const QPointF &p = points.at(i);
        rect.setLeft(qMin(rect.left(), p.x()));
        rect.setRight(qMax(rect.right(), p.x()));
        rect.setTop(qMin(rect.top(), p.y()));
        rect.setBottom(qMax(rect.bottom(), p.y()));
    }
    // Caps, miter joins (at most twice the width) and antialiasing stay within this margin of the points.
    const qreal margin = 2.0 * effectiveWidth() + 2.0;
    return rect.adjusted(-margin, -margin, margin, margin);
}

void StrokePreviewItem::paintShape(QPainter *painter) const
{
    Stroke shape = m_stroke;
    shape.points = { m_stroke.points.first(), m_stroke.points.last() };
    PaintRules rules;
    rules.fallbackColor = QColor(QStringLiteral("#F4C24A"));
    rules.fallbackWidth = 6;
    rules.highlighterWidthFactor = 5;
    rules.drawArrow = DrawingRendererItem::drawArrow;
    painter->setRenderHint(QPainter::Antialiasing, true);
    StrokePainting::paintStroke(painter, shape, rules);
}

QImage StrokePreviewItem::pieceCoverage(const QPainterPath &path, const QTransform &transform, qreal ratio,
                                        QPoint *at) const
{
    if (path.elementCount() < 2)
        return QImage();
    const QTransform toPixels = transform * QTransform::fromScale(ratio, ratio);
    const qreal margin = (2.0 * effectiveWidth() + 4.0) * ratio; // a miter reaches twice the width
    const QRect area = toPixels.mapRect(path.boundingRect())
                           .adjusted(-margin, -margin, margin, margin)
                           .toAlignedRect()
                           .intersected(QRect(QPoint(0, 0), m_mask.size()));
    if (area.isEmpty())
        return QImage();
    QImage coverage(area.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter painter(&coverage);
    painter.setTransform(toPixels * QTransform::fromTranslate(-area.x(), -area.y()));
    paintMask(&painter, path);
    painter.end();
    *at = area.topLeft();
    return coverage;
}

void StrokePreviewItem::paintMask(QPainter *painter, const QPainterPath &path, const QColor &color) const
{
    if (path.elementCount() < 2)
        return;
    const bool square = isSquareEnded();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(QPen(color, effectiveWidth(), Qt::SolidLine, square ? Qt::FlatCap : Qt::RoundCap,
                         square ? Qt::MiterJoin : Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

void StrokePreviewItem::paint(QPainter *painter)
{
    const int n = int(m_stroke.points.size());
    if (!m_active || n < 2)
        return;
    if (isShape()) {
        paintShape(painter);
        return;
    }

    QPaintDevice *device = painter->device();
    const QSize deviceSize(device->width(), device->height());
    const qreal ratio = device->devicePixelRatioF();
    const QTransform transform = painter->worldTransform();
    if (effectiveWidth() * ratio * std::sqrt(std::abs(transform.determinant())) <= 1.0) {
        // A hairline is drawn pixel by pixel, not as an outline: pieces of it would not join as the whole
        // line does. It costs little enough to draw whole.
        m_mask = QImage();
        paintMask(painter, segmentsPath(1, n - 1, true, true), tint());
        return;
    }
    if (m_mask.size() != deviceSize || m_mask.devicePixelRatio() != ratio || m_maskTransform != transform) {
        m_mask = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        m_mask.setDevicePixelRatio(ratio);
        m_mask.fill(Qt::transparent);
        m_maskTransform = transform;
        m_maskSegments = 0;
    }
    const int stable = stableSegments();
    if (stable > m_maskSegments) {
        const QPainterPath piece = segmentsPath(qMax(1, m_maskSegments + 1 - OverlapSegments), stable, true, false);
        QPoint at;
        const QImage coverage = pieceCoverage(piece, transform, ratio, &at);
        maxInto(&m_mask, at, coverage);
        m_maskSegments = stable;
    }

    // Coverage is built up in opaque white, so overlapping pieces never darken a translucent colour; the colour
    // goes on last, over exactly the covered pixels.
    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(QPoint(0, 0), m_mask);
    if (isCurved() || isSquareEnded() || stable < n - 1) {
        // The segments still moving go over the mask's copy of their area, by the same larger-coverage rule.
        QPoint at;
        const QImage tail = pieceCoverage(segmentsPath(qMax(1, stable + 1 - OverlapSegments), n - 1, true, true),
                                          transform, ratio, &at);
        if (!tail.isNull()) {
            QImage area = m_mask.copy(QRect(at, tail.size()));
            maxInto(&area, QPoint(0, 0), tail);
            area.setDevicePixelRatio(ratio);
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->drawImage(QPointF(at) / ratio, area);
        }
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(QRect(QPoint(0, 0), deviceSize), tint());
    painter->restore();
}

void StrokePreviewItem::dropSurface()
{
    m_mask = QImage();
    m_maskSegments = 0;
    m_surface = QImage();
    m_repaintArea = QRectF();
    m_repaintAll = true;
}

QSGNode *StrokePreviewItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize deviceSize(qCeil(width() * ratio), qCeil(height() * ratio));
    // No stroke in progress: no surface and no texture.
    if (!m_active || m_stroke.points.size() < 2 || !window() || deviceSize.isEmpty()) {
        delete oldNode;
        dropSurface();
        return nullptr;
    }
    if (m_surface.size() != deviceSize) {
        m_surface = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        m_repaintAll = true;
    }
    // Only the area that changed is painted again, on whole device pixels.
    const QRect changed = m_repaintAll
        ? m_surface.rect()
        : QRectF(m_repaintArea.topLeft() * ratio, m_repaintArea.size() * ratio).toAlignedRect() & m_surface.rect();
    if (!changed.isEmpty()) {
        QPainter painter(&m_surface);
        painter.scale(ratio, ratio);
        const QRectF clip(QPointF(changed.topLeft()) / ratio, QSizeF(changed.size()) / ratio);
        painter.setClipRect(clip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(clip, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paint(&painter);
    }
    m_repaintArea = QRectF();
    m_repaintAll = false;
    auto *node = static_cast<ImageBandsNode *>(oldNode);
    if (!node)
        node = new ImageBandsNode;
    // Only what the stroke has painted is drawn.
    const QRectF painted = m_paintedBounds.intersected(boundingRect());
    const QRect shown = QRectF(painted.topLeft() * ratio, painted.size() * ratio).toAlignedRect();
    node->update(window(), m_surface, ratio, changed, shown);
    return node;
}

void StrokePreviewItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        repaint();
}

void StrokePreviewItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        repaint();
}
