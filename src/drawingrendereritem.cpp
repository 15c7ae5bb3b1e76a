#include "drawingrendereritem.h"

#include "strokepainting.h"

#include <QPainter>
#include <QtMath>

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

bool startsWith(const QList<Stroke> &list, const QList<Stroke> &prefix)
{
    if (prefix.size() > list.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (!sameStroke(list.at(i), prefix.at(i)))
            return false;
    }
    return true;
}

}

DrawingRendererItem::DrawingRendererItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setOpaquePainting(false);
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
            update();
            emit drawingModelChanged();
        });
    }
    invalidateLayer();
    update();
    emit drawingModelChanged();
}

void DrawingRendererItem::setStrokes(const QVariantList &strokes)
{
    if (m_strokes == strokes)
        return;
    m_strokes = strokes;
    invalidateLayer();
    update();
    emit strokesChanged();
}

void DrawingRendererItem::setDisplayId(const QString &displayId)
{
    if (m_displayId == displayId)
        return;
    m_displayId = displayId;
    invalidateLayer();
    update();
    emit displayIdChanged();
}

void DrawingRendererItem::setMirrorAnnotations(bool mirror)
{
    if (m_mirrorAnnotations == mirror)
        return;
    m_mirrorAnnotations = mirror;
    invalidateLayer();
    update();
    emit mirrorAnnotationsChanged();
}

void DrawingRendererItem::setDefaultColor(const QColor &color)
{
    if (m_defaultColor == color)
        return;
    m_defaultColor = color;
    invalidateLayerIfDefaultsUsed();
    update();
    emit defaultColorChanged();
}

void DrawingRendererItem::setDefaultWidth(int width)
{
    if (m_defaultWidth == width)
        return;
    m_defaultWidth = width;
    invalidateLayerIfDefaultsUsed();
    update();
    emit defaultWidthChanged();
}

void DrawingRendererItem::setDefaultSmoothing(int smoothing)
{
    if (m_defaultSmoothing == smoothing)
        return;
    m_defaultSmoothing = smoothing;
    invalidateLayerIfDefaultsUsed();
    update();
    emit defaultSmoothingChanged();
}

void DrawingRendererItem::invalidateLayer()
{
    m_layerValid = false;
    m_checkpoints.clear();
}

void DrawingRendererItem::invalidateLayerIfDefaultsUsed()
{
    // Strokes drawn on the overlay carry their own colour and width, so a change of the pen colour or the brush
    // size repaints nothing unless a stroke falls back to them.
    if (m_layerUsesDefaults || !m_drawingModel)
        invalidateLayer();
}

qsizetype DrawingRendererItem::restoreCheckpoint(const QList<Stroke> &visible)
{
    const Checkpoint *best = nullptr;
    for (const Checkpoint &checkpoint : qAsConst(m_checkpoints)) {
        if ((!best || checkpoint.strokes.size() > best->strokes.size()) && startsWith(visible, checkpoint.strokes))
            best = &checkpoint;
    }
    if (!best)
        return -1;
    m_layer = best->image;
    m_layer.detach();
    return best->strokes.size();
}

void DrawingRendererItem::onModelStrokesChanged()
{
    // The layer stays valid: paint decides whether the new list only appends to what the layer holds.
    update();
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

void DrawingRendererItem::paintStroke(QPainter *painter, const Stroke &stroke) const
{
    StrokePainting::PaintRules rules;
    rules.fallbackColor = m_defaultColor;
    rules.fallbackWidth = m_defaultWidth;
    rules.highlighterWidthFactor = 5;
    rules.drawArrow = drawArrow;
    StrokePainting::paintStroke(painter, stroke, rules);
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

void DrawingRendererItem::paint(QPainter *painter)
{
    QPaintDevice *device = painter->device();
    const QSize deviceSize(device->width(), device->height());
    const qreal deviceRatio = device->devicePixelRatioF();
    const QTransform transform = painter->worldTransform();
    const QList<Stroke> visible = visibleStrokes();

    qsizetype firstNew = m_layerStrokes.size();
    const bool sameSurface = m_layer.size() == deviceSize && m_layer.devicePixelRatio() == deviceRatio
        && m_layerTransform == transform;
    if (!sameSurface)
        invalidateLayer();
    if (!m_layerValid || !startsWith(visible, m_layerStrokes)) {
        firstNew = m_layerValid ? restoreCheckpoint(visible) : -1;
        if (firstNew < 0) {
            if (m_layer.size() != deviceSize)
                m_layer = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
            // The layer carries the surface's pixel ratio, so its painter and the blit below scale like the surface.
            m_layer.setDevicePixelRatio(deviceRatio);
            m_layer.fill(Qt::transparent);
            m_layerTransform = transform;
            m_layerUsesDefaults = false;
            firstNew = 0;
        }
    } else if (visible.size() - firstNew > CheckpointInterval) {
        // Many strokes came back at once (the undo of a clear): a copy of the layer may hold most of them.
        const QImage current = m_layer;
        const qsizetype restored = restoreCheckpoint(visible);
        if (restored > firstNew)
            firstNew = restored;
        else
            m_layer = current;
    }

    m_lastStrokesPainted = int(visible.size() - firstNew);
    if (firstNew < visible.size()) {
        QPainter layerPainter(&m_layer);
        layerPainter.setRenderHint(QPainter::Antialiasing, true);
        layerPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        layerPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        layerPainter.setTransform(transform);
        for (qsizetype i = firstNew; i < visible.size(); ++i) {
            const Stroke &stroke = visible.at(i);
            if (stroke.color.isEmpty() || stroke.width <= 0)
                m_layerUsesDefaults = true;
            paintStroke(&layerPainter, stroke);
        }
    }
    m_layerStrokes = visible;
    m_layerValid = true;

    const qsizetype lastCheckpoint = m_checkpoints.isEmpty() ? 0 : m_checkpoints.last().strokes.size();
    if (visible.size() >= lastCheckpoint + CheckpointInterval
        || (visible.size() >= CheckpointInterval && !startsWith(visible, m_checkpoints.isEmpty()
                                                                     ? QList<Stroke>()
                                                                     : m_checkpoints.last().strokes))) {
        if (m_checkpoints.size() >= MaxCheckpoints)
            m_checkpoints.removeFirst();
        m_checkpoints.append({ visible, m_layer });
    }

    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(QPoint(0, 0), m_layer);
    painter->restore();
}
