#include "drawingmodel.h"

#include "strokepainting.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

using namespace StrokePainting;

namespace {

// Capture arrow: shaft to the tip and two open head strokes of a fixed length.
void drawExportArrow(QPainter *painter, const QPointF &start, const QPointF &tip)
{
    QPointF w1;
    QPointF w2;
    arrowWings(start, tip, 15.0, &w1, &w2);
    QPainterPath path;
    path.moveTo(start);
    path.lineTo(tip);
    path.lineTo(w1);
    path.moveTo(tip);
    path.lineTo(w2);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

// The capture painter: red for an empty colour, width 6 for a width of 0 or less, the narrower highlighter.
void paintExportStroke(QPainter *painter, const Stroke &stroke)
{
    StrokePainting::PaintRules rules;
    rules.fallbackColor = QColor(255, 0, 0);
    rules.fallbackWidth = 6;
    rules.highlighterWidthFactor = 3;
    rules.drawArrow = drawExportArrow;
    StrokePainting::paintStroke(painter, stroke, rules);
}

}

// Renders the committed strokes of one display (and those that belong to every display) into a transparent
// image of the display's device size for captures.
QImage DrawingModel::renderToImage(const QSizeF &logicalSize, qreal devicePixelRatio, const QString &displayId) const
{
    const QSize size(qRound(logicalSize.width() * devicePixelRatio), qRound(logicalSize.height() * devicePixelRatio));
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(devicePixelRatio, devicePixelRatio);
    for (const Stroke &stroke : m_strokes) {
        if (!stroke.displayId.isEmpty() && !displayId.isEmpty() && stroke.displayId != displayId)
            continue;
        paintExportStroke(&painter, stroke);
    }
    painter.end();
    return image;
}
