#include "drawingrendereritem.h"

#include "imagebandsnode.h"
#include "strokepainting.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGNode>
#include <QtMath>
#include <cstring>

using namespace StrokePainting;

namespace {

bool sameStroke(const Stroke &a, const Stroke &b)
{
    if (a.tool != b.tool || a.width != b.width || a.color != b.color || a.displayId != b.displayId
        || a.smoothing != b.smoothing || a.points.size() != b.points.size())
        return false;
    // History snapshots share their point lists, so the pointer test settles almost every comparison.
    return a.points.constData() == b.points.constData() || a.points == b.points;
}

qsizetype commonPrefix(const QList<Stroke> &a, const QList<Stroke> &b)
{
    const qsizetype n = qMin(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && sameStroke(a.at(i), b.at(i)))
        ++i;
    return i;
}

bool paintsSomething(const QList<Stroke> &strokes)
{
    for (const Stroke &stroke : strokes) {
        if (stroke.points.size() >= 2)
            return true;
    }
    return false;
}

// The device pixels of a layer with the given pixel ratio that a rectangle in the painter's coordinates touches,
// and the same pixels back in the painter's coordinates for the clip.
QRect devicePixels(const QRectF &logical, qreal ratio, const QSize &deviceSize)
{
    const QRectF scaled(logical.topLeft() * ratio, logical.size() * ratio);
    return scaled.toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), deviceSize);
}

}

DrawingRendererItem::DrawingRendererItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void DrawingRendererItem::setDrawingModel(DrawingModel *model)
{
    if (m_drawingModel == model)
        return;
    if (m_drawingModel)
        disconnect(m_drawingModel, nullptr, this, nullptr);
    m_drawingModel = model;
    if (model) {
        connect(model, &DrawingModel::strokesChanged, this, &DrawingRendererItem::onModelStrokesChanged);
        connect(model, &QObject::destroyed, this, [this] {
            m_drawingModel = nullptr;
            invalidateLayer();
            repaintAll();
            emit drawingModelChanged();
        });
    }
    invalidateLayer();
    repaintAll();
    emit drawingModelChanged();
}

void DrawingRendererItem::setStrokes(const QVariantList &strokes)
{
    if (m_strokes == strokes)
        return;
    m_strokes = strokes;
    invalidateLayer();
    repaintAll();
    emit strokesChanged();
}

void DrawingRendererItem::setDisplayId(const QString &displayId)
{
    if (m_displayId == displayId)
        return;
    m_displayId = displayId;
    invalidateLayer();
    repaintAll();
    emit displayIdChanged();
}

void DrawingRendererItem::setMirrorAnnotations(bool mirror)
{
    if (m_mirrorAnnotations == mirror)
        return;
    m_mirrorAnnotations = mirror;
    invalidateLayer();
    repaintAll();
    emit mirrorAnnotationsChanged();
}

void DrawingRendererItem::setDefaultColor(const QColor &color)
{
    if (m_defaultColor == color)
        return;
    m_defaultColor = color;
    invalidateLayerIfDefaultsUsed();
    repaintAll();
    emit defaultColorChanged();
}

void DrawingRendererItem::setDefaultWidth(int width)
{
    if (m_defaultWidth == width)
        return;
    m_defaultWidth = width;
    invalidateLayerIfDefaultsUsed();
    repaintAll();
    emit defaultWidthChanged();
}

void DrawingRendererItem::setDefaultSmoothing(int smoothing)
{
    if (m_defaultSmoothing == smoothing)
        return;
    m_defaultSmoothing = smoothing;
    invalidateLayerIfDefaultsUsed();
    repaintAll();
    emit defaultSmoothingChanged();
}

void DrawingRendererItem::invalidateLayer()
{
    m_layerValid = false;
}

void DrawingRendererItem::dropUnderlaysFrom(qsizetype index)
{
    while (!m_underlays.isEmpty() && m_underlays.last().index >= index) {
        m_underlayBytes -= m_underlays.last().pixels.sizeInBytes();
        m_underlays.removeLast();
    }
}

void DrawingRendererItem::repaintAll()
{
    m_shownStrokes = visibleStrokes();
    m_shownBounds.clear();
    m_shownBounds.reserve(m_shownStrokes.size());
    m_inkBounds = QRectF();
    for (const Stroke &stroke : std::as_const(m_shownStrokes)) {
        m_shownBounds.append(strokeBounds(stroke));
        m_inkBounds |= m_shownBounds.last();
    }
    update();
}

void DrawingRendererItem::invalidateLayerIfDefaultsUsed()
{
    // Strokes drawn on the overlay carry their own colour and width, so a change of the pen colour or the brush
    // size repaints nothing unless a stroke falls back to them.
    if (m_layerUsesDefaults || !m_drawingModel)
        invalidateLayer();
}

void DrawingRendererItem::onModelStrokesChanged()
{
    // Only what this window shows counts: strokes of another display, a one-point stroke or an undo step of
    // either render no frame here. The layer stays valid; paint works out what to add or repair.
    const QList<Stroke> visible = visibleStrokes();
    const qsizetype common = commonPrefix(m_shownStrokes, visible);
    QRectF area;
    for (qsizetype i = common; i < m_shownBounds.size(); ++i)
        area |= m_shownBounds.at(i);
    m_shownBounds.resize(common);
    for (qsizetype i = common; i < visible.size(); ++i) {
        m_shownBounds.append(strokeBounds(visible.at(i)));
        area |= m_shownBounds.last();
    }
    // Strokes only added: the ink grows by what changed. Any taken away: it is found again from those that stay.
    if (common == m_shownStrokes.size()) {
        m_inkBounds |= area;
    } else {
        m_inkBounds = QRectF();
        for (const QRectF &bounds : std::as_const(m_shownBounds))
            m_inkBounds |= bounds;
    }
    m_shownStrokes = visible;
    // The frame works out what to paint and which bands of texture to upload.
    if (!area.isEmpty())
        update();
}

QRectF DrawingRendererItem::strokeBounds(const Stroke &stroke) const
{
    StrokePainting::PaintRules rules;
    rules.fallbackWidth = m_defaultWidth;
    rules.highlighterWidthFactor = 5;
    return StrokePainting::strokeBounds(stroke, rules);
}

bool DrawingRendererItem::isStrokeVisible(const Stroke &stroke) const
{
    return m_mirrorAnnotations || stroke.displayId.isEmpty() || stroke.displayId == m_displayId;
}

Stroke DrawingRendererItem::strokeFromMap(const QVariantMap &map) const
{
    Stroke stroke;
    stroke.tool = map.value(QStringLiteral("tool"), QStringLiteral("pen")).toString();
    stroke.width = map.contains(QStringLiteral("width")) ? map.value(QStringLiteral("width")).toInt() : m_defaultWidth;
    stroke.color = map.contains(QStringLiteral("color")) ? map.value(QStringLiteral("color")).toString()
                                                         : m_defaultColor.name(QColor::HexArgb);
    stroke.displayId = map.value(QStringLiteral("displayId")).toString();
    stroke.smoothing = map.contains(QStringLiteral("smoothing")) ? map.value(QStringLiteral("smoothing")).toInt()
                                                                 : m_defaultSmoothing;
    const QVariantList points = map.value(QStringLiteral("points")).toList();
    stroke.points.reserve(points.size());
    for (const QVariant &point : points) {
        const QVariantMap p = point.toMap();
        stroke.points.append(QPointF(p.value(QStringLiteral("x")).toDouble(), p.value(QStringLiteral("y")).toDouble()));
    }
    return stroke;
}

void DrawingRendererItem::drawArrow(QPainter *painter, const QPointF &start, const QPointF &tip)
{
    const qreal headLength = qMax<qreal>(15.0, 4.0 * painter->pen().widthF());
    QPointF w1;
    QPointF w2;
    arrowWings(start, tip, headLength, &w1, &w2);
    painter->drawLine(start, (w1 + w2) / 2.0);
    const QColor headColor = painter->pen().color();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(headColor);
    painter->drawPath(roundedTrianglePath(w1, tip, w2, 0.25 * headLength));
    painter->restore();
}

void DrawingRendererItem::paintStroke(QPainter *painter, const Stroke &stroke, const QRectF &area) const
{
    StrokePainting::PaintRules rules;
    rules.fallbackColor = m_defaultColor;
    rules.fallbackWidth = m_defaultWidth;
    rules.highlighterWidthFactor = 5;
    rules.drawArrow = drawArrow;
    StrokePainting::paintStroke(painter, stroke, rules, area);
}

QList<Stroke> DrawingRendererItem::visibleStrokes() const
{
    QList<Stroke> visible;
    if (m_drawingModel) {
        const QList<Stroke> &all = m_drawingModel->strokeList();
        visible.reserve(all.size());
        for (const Stroke &stroke : all) {
            if (isStrokeVisible(stroke))
                visible.append(stroke);
        }
        return visible;
    }
    for (const QVariant &entry : m_strokes) {
        const Stroke stroke = strokeFromMap(entry.toMap());
        if (isStrokeVisible(stroke))
            visible.append(stroke);
    }
    return visible;
}

void DrawingRendererItem::dropLayer()
{
    m_layer = QImage();
    m_layerStrokes.clear();
    m_layerBounds.clear();
    m_layerValid = false;
    m_lastStrokesPainted = 0;
    dropUnderlaysFrom(0);
}

// Brings the cached layer up to date for a surface of `deviceSize` pixels with the given pixel ratio and transform
// and returns the pixels that changed: all of them when the layer was painted from nothing, none when no stroke
// shows (and then there is no layer).
QRect DrawingRendererItem::updateLayer(const QSize &deviceSize, qreal deviceRatio, const QTransform &transform)
{
    // The strokes shown and their bounds, kept up to date by every change of them.
    const QList<Stroke> &visible = m_shownStrokes;
    const QList<QRectF> &visibleBounds = m_shownBounds;
    if (!paintsSomething(visible) || deviceSize.isEmpty()) {
        // Nothing to show: no layer either, until a stroke comes.
        dropLayer();
        return QRect();
    }
    const bool sameSurface = m_layer.size() == deviceSize && m_layer.devicePixelRatio() == deviceRatio
        && m_layerTransform == transform;
    bool rebuild = !m_layerValid || !sameSurface;
    qsizetype common = rebuild ? 0 : commonPrefix(m_layerStrokes, visible);
    QRect repair; // device pixels to clear and paint again from the strokes that stay
    QRect changed;
    if (!rebuild) {
        // The last strokes taken away go the cheap way while their underlays last: the pixels come back.
        while (m_layerStrokes.size() > common && !m_underlays.isEmpty()
               && m_underlays.last().index == m_layerStrokes.size() - 1) {
            const Underlay &under = m_underlays.last();
            changed |= under.rect;
            for (int y = 0; y < under.rect.height(); ++y)
                memcpy(m_layer.scanLine(under.rect.y() + y) + under.rect.x() * 4, under.pixels.constScanLine(y),
                       size_t(under.rect.width()) * 4);
            m_underlayBytes -= under.pixels.sizeInBytes();
            m_underlays.removeLast();
            m_layerStrokes.removeLast();
            m_layerBounds.removeLast();
        }
        dropUnderlaysFrom(common);
    }
    if (!rebuild && common < m_layerStrokes.size()) {
        QRectF removed;
        for (qsizetype i = common; i < m_layerStrokes.size(); ++i)
            removed |= m_layerBounds.at(i);
        repair = devicePixels(transform.mapRect(removed), deviceRatio, deviceSize);
        // Repairing most of the surface costs as much as painting it again from nothing.
        if (2 * qint64(repair.width()) * repair.height() > qint64(deviceSize.width()) * deviceSize.height())
            rebuild = true;
    }
    if (rebuild) {
        if (m_layer.size() != deviceSize)
            m_layer = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        // The layer carries the surface's pixel ratio, so its painter and the blit below scale like the surface.
        m_layer.setDevicePixelRatio(deviceRatio);
        m_layer.fill(Qt::transparent);
        m_layerTransform = transform;
        m_layerUsesDefaults = false;
        common = 0;
        repair = QRect();
        changed = m_layer.rect();
        dropUnderlaysFrom(0);
    }
    changed |= repair;

    int painted = 0;
    if (!repair.isEmpty() || common < visible.size()) {
        QPainter layerPainter(&m_layer);
        layerPainter.setRenderHint(QPainter::Antialiasing, true);
        layerPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        auto paintOne = [&](const Stroke &stroke, const QRectF &area) {
            if (stroke.color.isEmpty() || stroke.width <= 0)
                m_layerUsesDefaults = true;
            paintStroke(&layerPainter, stroke, area);
            ++painted;
        };
        if (!repair.isEmpty()) {
            // Pixel-aligned, so the strokes painted again inside land exactly as they did before.
            const QRectF clip(QPointF(repair.topLeft()) / deviceRatio, QSizeF(repair.size()) / deviceRatio);
            layerPainter.setClipRect(clip);
            layerPainter.setCompositionMode(QPainter::CompositionMode_Source);
            layerPainter.fillRect(clip, Qt::transparent);
            layerPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            layerPainter.setTransform(transform);
            const QRectF area = transform.inverted().mapRect(clip);
            for (qsizetype i = 0; i < common; ++i) {
                const Stroke &stroke = visible.at(i);
                const QRectF &bounds = visibleBounds.at(i);
                if (!bounds.isEmpty()
                    && devicePixels(transform.mapRect(bounds), deviceRatio, deviceSize).intersects(repair))
                    paintOne(stroke, area);
            }
            layerPainter.setClipping(false);
        }
        layerPainter.setTransform(transform);
        // New strokes keep the pixels they cover, for their undo; a layer painted from nothing does so for as
        // many of its last strokes as the budget holds.
        qsizetype underlayFrom = common;
        if (rebuild) {
            qsizetype bytes = 0;
            underlayFrom = visible.size();
            while (underlayFrom > 0) {
                const QRect rect = devicePixels(transform.mapRect(visibleBounds.at(underlayFrom - 1)),
                                                deviceRatio, deviceSize);
                bytes += qsizetype(rect.width()) * rect.height() * 4;
                if (bytes > m_underlayBudgetBytes)
                    break;
                --underlayFrom;
            }
        }
        for (qsizetype i = common; i < visible.size(); ++i) {
            const Stroke &stroke = visible.at(i);
            const QRectF &bounds = visibleBounds.at(i);
            const QRect rect =
                bounds.isEmpty() ? QRect() : devicePixels(transform.mapRect(bounds), deviceRatio, deviceSize);
            changed |= rect;
            if (i >= underlayFrom) {
                if (!rect.isEmpty()) {
                    Underlay under { i, rect, m_layer.copy(rect) };
                    m_underlayBytes += under.pixels.sizeInBytes();
                    m_underlays.append(under);
                    while (m_underlayBytes > m_underlayBudgetBytes && !m_underlays.isEmpty()) {
                        m_underlayBytes -= m_underlays.first().pixels.sizeInBytes();
                        m_underlays.removeFirst();
                    }
                }
            }
            paintOne(stroke, QRectF());
        }
    }
    m_lastStrokesPainted = painted;
    m_layerStrokes = visible;
    m_layerBounds = visibleBounds;
    m_layerValid = true;
    return changed;
}

void DrawingRendererItem::paint(QPainter *painter)
{
    QPaintDevice *device = painter->device();
    updateLayer(QSize(device->width(), device->height()), device->devicePixelRatioF(), painter->worldTransform());
    if (m_layer.isNull())
        return;
    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(QPoint(0, 0), m_layer);
    painter->restore();
}

QSGNode *DrawingRendererItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The surface is the item in the window's device pixels; the layer is painted for it texel for pixel.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize deviceSize(qCeil(width() * ratio), qCeil(height() * ratio));
    const QRect changed = updateLayer(deviceSize, 1.0, QTransform::fromScale(ratio, ratio));
    // No stroke to show: no node, no texture, no cached layer.
    if (m_layer.isNull() || !window()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<ImageBandsNode *>(oldNode);
    if (!node)
        node = new ImageBandsNode;
    // Only the part of the layer that holds ink is drawn.
    const QRectF ink = inkBounds();
    const QRect shown = devicePixels(QRectF(ink.topLeft() * ratio, ink.size() * ratio), 1.0, deviceSize);
    const int made = node->texturesMade();
    node->update(window(), m_layer, ratio, changed, shown);
    m_bandUploads += node->texturesMade() - made;
    return node;
}

void DrawingRendererItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void DrawingRendererItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}
