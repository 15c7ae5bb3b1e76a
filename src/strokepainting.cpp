#include "strokepainting.h"

#include "drawingmodel.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

namespace StrokePainting {

int smoothingRadius(int smoothing)
{
    return smoothing < 2 ? 0 : (smoothing < 3 ? 1 : 2);
}

QPointF smoothedPoint(const QList<QPointF> &points, int index, int radius)
{
    const int n = int(points.size());
    if (radius == 0 || n < 4 || index == 0 || index == n - 1)
        return points.at(index);
    const int from = qMax(0, index - radius);
    const int to = qMin(n - 1, index + radius);
    qreal x = 0;
    qreal y = 0;
    for (int j = from; j <= to; ++j) {
        x += points.at(j).x();
        y += points.at(j).y();
    }
    const int count = to - from + 1;
    return QPointF(x / count, y / count);
}

QList<QPointF> smoothPoints(const QList<QPointF> &points, int smoothing)
{
    const int n = int(points.size());
    const int radius = smoothingRadius(smoothing);
    if (radius == 0 || n < 4)
        return points;
    QList<QPointF> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(smoothedPoint(points, i, radius));
    return out;
}

QPainterPath polylinePath(const QList<QPointF> &points, bool curved)
{
    QPainterPath path;
    const int n = int(points.size());
    if (n == 0)
        return path;
    path.moveTo(points.first());
    if (curved && n > 2) {
        for (int j = 1; j <= n - 2; ++j) {
            const QPointF &p = points.at(j);
            const QPointF &q = points.at(j + 1);
            path.quadTo(p, (p + q) / 2.0);
        }
        path.lineTo(points.last());
    } else {
        for (int j = 1; j < n; ++j)
            path.lineTo(points.at(j));
    }
    return path;
}

namespace {

bool near(const QRectF &area, const QPointF &a, const QPointF &b, const QPointF &c)
{
    const qreal left = qMin(a.x(), qMin(b.x(), c.x()));
    const qreal right = qMax(a.x(), qMax(b.x(), c.x()));
    const qreal top = qMin(a.y(), qMin(b.y(), c.y()));
    const qreal bottom = qMax(a.y(), qMax(b.y(), c.y()));
    return right >= area.left() && left <= area.right() && bottom >= area.top() && top <= area.bottom();
}

// polylinePath built only from the pieces whose hull reaches into the area, each run of them a subpath of its
// own: the outline inside the area is the whole path's, piece for piece.
QPainterPath polylinePathNear(const QList<QPointF> &points, bool curved, const QRectF &area)
{
    QPainterPath path;
    const int n = int(points.size());
    bool open = false;
    if (curved && n > 2) {
        QPointF start = points.first();
        for (int j = 1; j <= n - 2; ++j) {
            const QPointF &p = points.at(j);
            const QPointF end = (p + points.at(j + 1)) / 2.0;
            if (near(area, start, p, end)) {
                if (!open)
                    path.moveTo(start);
                path.quadTo(p, end);
                open = true;
            } else {
                open = false;
            }
            start = end;
        }
        if (near(area, start, start, points.last())) {
            if (!open)
                path.moveTo(start);
            path.lineTo(points.last());
        }
        return path;
    }
    for (int j = 1; j < n; ++j) {
        const QPointF &a = points.at(j - 1);
        const QPointF &b = points.at(j);
        if (near(area, a, a, b)) {
            if (!open)
                path.moveTo(a);
            path.lineTo(b);
            open = true;
        } else {
            open = false;
        }
    }
    return path;
}

}

void drawPolyline(QPainter *painter, const QList<QPointF> &points, bool curved)
{
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(polylinePath(points, curved));
}

QPointF unitVector(const QPointF &p, const QPointF &q)
{
    const QPointF d = q - p;
    const qreal length = std::hypot(d.x(), d.y());
    if (length > 1e-6)
        return d / length;
    return QPointF(0, 0);
}

QPainterPath roundedTrianglePath(const QPointF &a, const QPointF &b, const QPointF &c, qreal r)
{
    QPainterPath path;
    path.moveTo(a + r * unitVector(a, c));
    path.quadTo(a, a + r * unitVector(a, b));
    path.lineTo(b + r * unitVector(b, a));
    path.quadTo(b, b + r * unitVector(b, c));
    path.lineTo(c + r * unitVector(c, b));
    path.quadTo(c, c + r * unitVector(c, a));
    path.closeSubpath();
    return path;
}

void arrowWings(const QPointF &start, const QPointF &tip, qreal headLength, QPointF *w1, QPointF *w2)
{
    const qreal theta = std::atan2(tip.y() - start.y(), tip.x() - start.x());
    *w1 = tip - headLength * QPointF(std::cos(theta - M_PI / 6), std::sin(theta - M_PI / 6));
    *w2 = tip - headLength * QPointF(std::cos(theta + M_PI / 6), std::sin(theta + M_PI / 6));
}

QColor strokeColor(const QString &text, const QColor &fallback)
{
    if (text.isEmpty())
        return fallback;
    return QColor::fromString(text);
}

void paintStroke(QPainter *painter, const Stroke &stroke, const PaintRules &rules, const QRectF &area)
{
    if (stroke.points.size() < 2)
        return;
    const QString tool = stroke.tool.isEmpty() ? QStringLiteral("pen") : stroke.tool;
    const QColor color = strokeColor(stroke.color, rules.fallbackColor);
    const int width = stroke.width > 0 ? stroke.width : rules.fallbackWidth;
    const QList<QPointF> points = smoothPoints(stroke.points, stroke.smoothing);
    if (points.size() < 2)
        return;
    const bool curved = stroke.smoothing > 0;
    // Pieces far enough from the area that neither their caps, joins nor edges can reach into it are left out;
    // a cut end lies at least twice the widest reach away.
    QRectF reach;
    if (area.isValid()) {
        const qreal margin = 2.0 * strokeMargin(stroke, rules);
        reach = area.adjusted(-margin, -margin, margin, margin);
    }
    auto polyline = [&](bool curve) {
        painter->setBrush(Qt::NoBrush);
        if (reach.isValid())
            painter->drawPath(polylinePathNear(points, curve, reach));
        else
            painter->drawPath(polylinePath(points, curve));
    };

    painter->save();
    if (tool == QLatin1String("eraser")) {
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
        painter->setPen(QPen(QBrush(Qt::transparent), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        polyline(curved);
    } else if (tool == QLatin1String("highlighter")) {
        QColor translucent = color;
        translucent.setAlphaF(0.38f);
        painter->setPen(QPen(translucent, qMax(rules.highlighterWidthFactor * width, 14), Qt::SolidLine, Qt::SquareCap,
                             Qt::MiterJoin));
        polyline(false);
    } else {
        painter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        const QPointF first = points.first();
        const QPointF last = points.last();
        if (tool == QLatin1String("rectangle"))
            painter->drawRect(QRectF(first, last));
        else if (tool == QLatin1String("circle"))
            painter->drawEllipse(QRectF(first, last).normalized());
        else if (tool == QLatin1String("arrow") && rules.drawArrow)
            rules.drawArrow(painter, first, last);
        else
            polyline(curved);
    }
    painter->restore();
}

QRectF strokeBounds(const Stroke &stroke, const PaintRules &rules)
{
    if (stroke.points.size() < 2)
        return QRectF();
    // Smoothing averages and curves stay inside the points' hull; shapes span the first and the last point.
    qreal left = stroke.points.first().x();
    qreal right = left;
    qreal top = stroke.points.first().y();
    qreal bottom = top;
    for (const QPointF &p : stroke.points) {
        left = qMin(left, p.x());
        right = qMax(right, p.x());
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
    }
    const qreal margin = strokeMargin(stroke, rules);
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-margin, -margin, margin, margin);
}

qreal strokeMargin(const Stroke &stroke, const PaintRules &rules)
{
    const int width = stroke.width > 0 ? stroke.width : rules.fallbackWidth;
    qreal margin = width; // round caps and joins: half the width, and the edge of a rectangle or an ellipse
    if (stroke.tool == QLatin1String("highlighter"))
        margin = 2 * qMax(rules.highlighterWidthFactor * width, 14); // a miter reaches twice the width (limit 2)
    else if (stroke.tool == QLatin1String("arrow"))
        margin = qMax<qreal>(width, qMax<qreal>(15.0, 4.0 * width)); // the head around the tip
    return margin + 2.0; // antialiasing
}

}
