#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;
struct Stroke;

// Painting rules shared by the on-screen painter and the capture painter.
namespace StrokePainting {

// Box-mean smoothing: level 2 averages each inner point with one neighbour on either side, level 3 and above
// with two; levels below 2 and strokes of fewer than four points are returned unchanged. End points never move.
QList<QPointF> smoothPoints(const QList<QPointF> &points, int smoothing);

// The averaging radius of a smoothing level (0 for none), and one point of the smoothed stroke, as smoothPoints()
// computes it: the live preview asks for single points as the stroke grows.
int smoothingRadius(int smoothing);
QPointF smoothedPoint(const QList<QPointF> &points, int index, int radius);

// Strokes the points with the current pen and no brush: quadratic curves through the midpoints when curved.
void drawPolyline(QPainter *painter, const QList<QPointF> &points, bool curved);
QPainterPath polylinePath(const QList<QPointF> &points, bool curved);

// (q - p) normalised; (0, 0) when the two points (nearly) coincide.
QPointF unitVector(const QPointF &p, const QPointF &q);

// Closed triangle through a, b and c whose corners are cut back by r along both sides and rounded.
QPainterPath roundedTrianglePath(const QPointF &a, const QPointF &b, const QPointF &c, qreal r);

// The two wing points of an arrow head of length headLength at tip, pointing from start.
void arrowWings(const QPointF &start, const QPointF &tip, qreal headLength, QPointF *w1, QPointF *w2);

// The colour text parsed; only an empty text takes the fallback.
QColor strokeColor(const QString &text, const QColor &fallback);

// What sets the on-screen painter and the capture painter apart.
struct PaintRules {
    QColor fallbackColor; // for a stroke without a colour
    int fallbackWidth = 6; // for a stroke width of 0 or less
    int highlighterWidthFactor = 5;
    void (*drawArrow)(QPainter *painter, const QPointF &start, const QPointF &tip) = nullptr;
};

// Paints one stroke by its tool's rules; strokes of fewer than two points paint nothing. With an area, a
// freehand stroke paints only its pieces near it: the pixels inside the area are the same as from the whole
// stroke, those outside are left to the caller's clip.
void paintStroke(QPainter *painter, const Stroke &stroke, const PaintRules &rules, const QRectF &area = QRectF());

// A rectangle, in the stroke's coordinates, that holds every pixel paintStroke can touch for the stroke: the
// points' bounds grown by the widest cap, miter, arrow head and antialiasing edge. Empty when it paints nothing.
QRectF strokeBounds(const Stroke &stroke, const PaintRules &rules);
// How far beyond its points a stroke can paint.
qreal strokeMargin(const Stroke &stroke, const PaintRules &rules);

}
