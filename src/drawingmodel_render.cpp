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
    if (stroke.points.size() < 2)
        return;
    const QString tool = stroke.tool.isEmpty() ? QStringLiteral("pen") : stroke.tool;
    const QColor color = strokeColor(stroke.color, QColor(255, 0, 0));
    const int width = stroke.width > 0 ? stroke.width : 6;
    const QList<QPointF> points = smoothPoints(stroke.points, stroke.smoothing);
    if (points.size() < 2)
        return;
    const bool curved = stroke.smoothing > 0;

    painter->save();
    if (tool == QLatin1String("eraser")) {
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
        painter->setPen(QPen(QBrush(Qt::transparent), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawPolyline(painter, points, curved);
    } else if (tool == QLatin1String("highlighter")) {
        QColor translucent = color;
        translucent.setAlphaF(0.38f);
        painter->setPen(QPen(translucent, qMax(3 * width, 14), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        drawPolyline(painter, points, false);
    } else {
        painter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        const QPointF first = points.first();
        const QPointF last = points.last();
        if (tool == QLatin1String("rectangle"))
            painter->drawRect(QRectF(first, last));
        else if (tool == QLatin1String("circle"))
            painter->drawEllipse(QRectF(first, last).normalized());
        else if (tool == QLatin1String("arrow"))
            drawExportArrow(painter, first, last);
        else
            drawPolyline(painter, points, curved);
    }
    painter->restore();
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
