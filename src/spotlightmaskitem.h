#pragma once

#include <QQuickItem>
#include <QVector2D>
#include <QtQml/qqmlregistration.h>

// The shaded square round the spotlight's circle: black whose alpha grows from the soft edge of the circle to the
// darkness. Where it is the first thing its window draws (blending off), it replaces the window's background under
// it instead of blending over it, with or without a depth buffer: the renderer of a window without one draws every
// item back to front with blending, which would leave the background's dark in the circle.
class SpotlightMaskItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The circle's centre, in the item's own coordinates.
    Q_PROPERTY(QVector2D center READ center WRITE setCenter NOTIFY centerChanged FINAL)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(double edgeBlur READ edgeBlur WRITE setEdgeBlur NOTIFY edgeBlurChanged FINAL)
    Q_PROPERTY(double darkness READ darkness WRITE setDarkness NOTIFY darknessChanged FINAL)
    Q_PROPERTY(double activeAmount READ activeAmount WRITE setActiveAmount NOTIFY activeAmountChanged FINAL)
    // Off: the square's pixels replace what lies below.
    Q_PROPERTY(bool blending READ blending WRITE setBlending NOTIFY blendingChanged FINAL)

public:
    explicit SpotlightMaskItem(QQuickItem *parent = nullptr);

    QVector2D center() const { return m_center; }
    void setCenter(const QVector2D &center);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    double edgeBlur() const { return m_edgeBlur; }
    void setEdgeBlur(double edgeBlur);
    double darkness() const { return m_darkness; }
    void setDarkness(double darkness);
    double activeAmount() const { return m_activeAmount; }
    void setActiveAmount(double activeAmount);
    bool blending() const { return m_blending; }
    void setBlending(bool blending);

signals:
    void centerChanged();
    void radiusChanged();
    void edgeBlurChanged();
    void darknessChanged();
    void activeAmountChanged();
    void blendingChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QVector2D m_center;
    double m_radius = 120;
    double m_edgeBlur = 30;
    double m_darkness = 0.67;
    double m_activeAmount = 1;
    bool m_blending = true;
    bool m_geometryChanged = true;
};
