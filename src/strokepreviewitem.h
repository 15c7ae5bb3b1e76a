#pragma once

#include "drawingmodel.h"

#include <QImage>
#include <QQuickItem>
#include <QTransform>
#include <QtQml/qqmlregistration.h>

// Shows the stroke in progress of one drawing input layer with the painting rules of the committed ink, so a
// stroke does not change its look at release. Freehand strokes are painted incrementally: the part that later
// points can no longer change is kept as a coverage mask, and a move paints only its new segments plus the few
// that are still moving, so a frame costs the same at 20 and at 2,000 points. The mask exists only while a stroke
// is in progress. The window shows the preview in bands of texture, so a move uploads only the bands it touches.
class StrokePreviewItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY pointCountChanged FINAL)

public:
    explicit StrokePreviewItem(QQuickItem *parent = nullptr);

    // Starts a preview with the values the stroke is committed with.
    Q_INVOKABLE void begin(const QPointF &point, const QString &tool, int width, const QString &color, int smoothing);
    Q_INVOKABLE void appendPoint(const QPointF &point);
    Q_INVOKABLE void clear();

    bool isActive() const { return m_active; }
    int pointCount() const { return int(m_stroke.points.size()); }
    const Stroke &stroke() const { return m_stroke; }
    // True while the coverage mask of the stable part is allocated.
    bool hasMask() const { return !m_mask.isNull(); }
    // What the stroke has painted since it began, in item coordinates: the frame draws only this part of the
    // display-sized texture.
    QRectF paintedBounds() const { return m_paintedBounds; }

    // Paints the preview into any surface, as a frame shows it.
    void paint(QPainter *painter);

signals:
    void activeChanged();
    void pointCountChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    bool isShape() const;
    bool isCurved() const;
    bool isSquareEnded() const;
    int smoothingRadius() const;
    qreal effectiveWidth() const;
    QColor tint() const;
    QPointF smoothedPoint(int index) const;
    int stableSegments() const;
    QPainterPath segmentsPath(int first, int last, bool extendStart, bool extendEnd) const;
    QRectF logicalDirtyRect(int fromPoint) const;
    void paintShape(QPainter *painter) const;
    void paintMask(QPainter *painter, const QPainterPath &path, const QColor &color = Qt::white) const;
    QImage pieceCoverage(const QPainterPath &path, const QTransform &transform, qreal ratio, QPoint *at) const;
    void repaint(const QRectF &area = QRectF());
    void dropSurface();

    Stroke m_stroke;
    bool m_active = false;
    QRectF m_shapeRect; // what the last paint of a rectangle, circle or arrow covered
    QRectF m_paintedBounds;

    // The coverage of the stable segments, in the device pixels of the surface it was painted for.
    QImage m_mask;
    QTransform m_maskTransform;
    int m_maskSegments = 0;

    // What the window shows: the preview painted into the window's device pixels, and the part of it (item
    // coordinates) to paint again at the next frame, all of it when m_repaintAll.
    QImage m_surface;
    QRectF m_repaintArea;
    bool m_repaintAll = true;
};
