#pragma once

#include "drawingmodel.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTransform>
#include <QVariantList>
#include <atomic>
#include <QtQml/qqmlregistration.h>

// Paints the committed strokes of one display (or of every display, when mirrored) in an overlay window.
// Finished strokes are kept in a cached layer: a commit paints only the new stroke onto it; an undo clears the
// area the removed strokes covered and paints again only the strokes that reach into it; anything else (a clear
// undone, a change of a property) repaints the layer from the strokes. The window shows the layer in bands of
// texture, so a change uploads only the bands it touches. The layer and the textures exist only while the item
// shows a stroke, and a change of strokes this item does not show renders no frame.
class DrawingRendererItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DrawingModel *drawingModel READ drawingModel WRITE setDrawingModel NOTIFY drawingModelChanged FINAL)
    Q_PROPERTY(QVariantList strokes READ strokes WRITE setStrokes NOTIFY strokesChanged FINAL)
    Q_PROPERTY(QString displayId READ displayId WRITE setDisplayId NOTIFY displayIdChanged FINAL)
    Q_PROPERTY(
        bool mirrorAnnotations READ mirrorAnnotations WRITE setMirrorAnnotations NOTIFY mirrorAnnotationsChanged FINAL)
    Q_PROPERTY(QColor defaultColor READ defaultColor WRITE setDefaultColor NOTIFY defaultColorChanged FINAL)
    Q_PROPERTY(int defaultWidth READ defaultWidth WRITE setDefaultWidth NOTIFY defaultWidthChanged FINAL)
    Q_PROPERTY(
        int defaultSmoothing READ defaultSmoothing WRITE setDefaultSmoothing NOTIFY defaultSmoothingChanged FINAL)

public:
    explicit DrawingRendererItem(QQuickItem *parent = nullptr);

    DrawingModel *drawingModel() const { return m_drawingModel; }
    void setDrawingModel(DrawingModel *model);
    QVariantList strokes() const { return m_strokes; }
    void setStrokes(const QVariantList &strokes);
    QString displayId() const { return m_displayId; }
    void setDisplayId(const QString &displayId);
    bool mirrorAnnotations() const { return m_mirrorAnnotations; }
    void setMirrorAnnotations(bool mirror);
    QColor defaultColor() const { return m_defaultColor; }
    void setDefaultColor(const QColor &color);
    int defaultWidth() const { return m_defaultWidth; }
    void setDefaultWidth(int width);
    int defaultSmoothing() const { return m_defaultSmoothing; }
    void setDefaultSmoothing(int smoothing);

    // Brings the cached layer up to the painter's surface and draws it: what a frame shows, into any surface.
    void paint(QPainter *painter);

    bool isStrokeVisible(const Stroke &stroke) const;
    Stroke strokeFromMap(const QVariantMap &map) const;
    // With an area, only the stroke's pieces near it are painted (for a repair clipped to that area).
    void paintStroke(QPainter *painter, const Stroke &stroke, const QRectF &area = QRectF()) const;
    static void drawArrow(QPainter *painter, const QPointF &start, const QPointF &tip);

    // How many strokes the last paint drew onto the cached layer (0 when it only showed the layer).
    int lastStrokesPainted() const { return m_lastStrokesPainted; }
    // The part of the item its ink can cover, in item coordinates: a frame draws only this part of the texture.
    QRectF inkBounds() const { return m_inkBounds.intersected(boundingRect()); }
    // Memory that the pixels kept under the latest strokes may take (0: undo always repairs by painting).
    static constexpr qsizetype DefaultUnderlayBudgetBytes = 24 * 1024 * 1024;
    void setUnderlayBudgetBytes(qsizetype bytes) { m_underlayBudgetBytes = bytes; }
    // True while the cached layer is allocated.
    bool hasLayer() const { return !m_layer.isNull(); }
    // How many bands of texture the item's frames have uploaded so far.
    int bandUploads() const { return m_bandUploads.load(); }

signals:
    void drawingModelChanged();
    void strokesChanged();
    void displayIdChanged();
    void mirrorAnnotationsChanged();
    void defaultColorChanged();
    void defaultWidthChanged();
    void defaultSmoothingChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void invalidateLayer();
    void repaintAll();
    void onModelStrokesChanged();
    QList<Stroke> visibleStrokes() const;
    QRectF strokeBounds(const Stroke &stroke) const;
    QRect updateLayer(const QSize &deviceSize, qreal deviceRatio, const QTransform &transform);
    void dropLayer();

    QPointer<DrawingModel> m_drawingModel;
    QVariantList m_strokes;
    QString m_displayId;
    bool m_mirrorAnnotations = false;
    QColor m_defaultColor = QColor(QStringLiteral("#F4C24A"));
    int m_defaultWidth = 6;
    int m_defaultSmoothing = 2;

    void invalidateLayerIfDefaultsUsed();

    // GUI side: the visible strokes as of the last scheduled repaint, to repaint only what changed.
    QList<Stroke> m_shownStrokes;
    QList<QRectF> m_shownBounds; // of each stroke in m_shownStrokes
    // The bounds of the strokes in m_shownStrokes, kept as they change: a frame draws only this part of the texture.
    QRectF m_inkBounds;

    // The cached layer of finished strokes, in the device pixels of the surface it was painted for.
    QImage m_layer;
    QTransform m_layerTransform;
    QList<Stroke> m_layerStrokes;
    QList<QRectF> m_layerBounds; // of each stroke in m_layerStrokes
    bool m_layerValid = false;
    bool m_layerUsesDefaults = false; // some painted stroke took the item's colour, width or smoothing
    int m_lastStrokesPainted = 0;

    // The layer's pixels under each recently painted stroke, taken just before it was painted: undoing the last
    // strokes puts them back instead of painting anything. Kept within a memory budget, newest first.
    struct Underlay {
        qsizetype index; // of the stroke in m_layerStrokes
        QRect rect; // device pixels
        QImage pixels;
    };
    QList<Underlay> m_underlays;
    std::atomic<int> m_bandUploads { 0 }; // counted where the scene graph syncs
    qsizetype m_underlayBytes = 0;
    qsizetype m_underlayBudgetBytes = DefaultUnderlayBudgetBytes;
    void dropUnderlaysFrom(qsizetype index);
};
