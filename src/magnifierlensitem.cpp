#include "magnifierlensitem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

MagnifierLensItem::MagnifierLensItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setOpaquePainting(false);
    m_timer.setInterval(33);
    connect(&m_timer, &QTimer::timeout, this, &MagnifierLensItem::captureFrame);
}

MagnifierLensItem::~MagnifierLensItem() = default;

void MagnifierLensItem::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active) {
        captureFrame();
        m_timer.start();
    } else {
        // Grabbing stops with the lens and the image is released at once.
        m_timer.stop();
        m_image = QPixmap();
        update();
    }
    emit activeChanged();
}

void MagnifierLensItem::setZoomFactor(double zoomFactor)
{
    const double bounded = qBound(1.25, zoomFactor, 4.0);
    if (qFuzzyCompare(bounded, m_zoomFactor))
        return;
    m_zoomFactor = bounded;
    captureFrame();
    emit zoomFactorChanged();
}

int MagnifierLensItem::grabSide(qreal itemWidth, qreal itemHeight, double zoomFactor)
{
    const int longest = qMax(1, int(std::round(qMax(itemWidth, itemHeight))));
    const int side = int(std::round(longest / zoomFactor));
    return qMax(16, side);
}

QRect MagnifierLensItem::grabSquare(const QPoint &cursor, int side)
{
    return QRect(cursor.x() - side / 2, cursor.y() - side / 2, side, side);
}

void MagnifierLensItem::captureFrame()
{
    if (!m_active || width() <= 1 || height() <= 1)
        return;
    const QPoint cursor = m_cursor ? m_cursor() : QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect screenGeometry = screen->geometry();
    const QRect area = grabSquare(cursor, grabSide(width(), height(), m_zoomFactor)).intersected(screenGeometry);
    if (area.isEmpty())
        return;
    const QRect relative = area.translated(-screenGeometry.topLeft());
    const QPixmap image = m_grabber
        ? m_grabber(screen, relative)
        : screen->grabWindow(0, relative.x(), relative.y(), relative.width(), relative.height());
    if (image.isNull())
        return;
    m_image = image;
    update();
}

void MagnifierLensItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Nearest-pixel scaling: the enlarged pixels show as sharp blocks.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF bounds = boundingRect();
    QPainterPath circle;
    circle.addEllipse(bounds.adjusted(1, 1, -1, -1));
    painter->setClipPath(circle, Qt::ReplaceClip);
    if (m_image.isNull())
        painter->fillRect(bounds, QColor(14, 16, 20, 220));
    else
        painter->drawPixmap(bounds, m_image, QRectF(m_image.rect()));
}
