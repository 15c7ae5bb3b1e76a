#pragma once

#include <QPixmap>
#include <QQuickPaintedItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QScreen;

// The image half of the magnifier lens: while active it grabs a small square of the screen around the cursor
// about thirty times a second and paints it enlarged, pixel for pixel, inside a circle.
class MagnifierLensItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomFactorChanged FINAL)

public:
    // Grabs a rectangle of a screen, given relative to the screen's top-left corner.
    using ScreenGrabber = std::function<QPixmap(QScreen *screen, const QRect &rect)>;
    using CursorSource = std::function<QPoint()>;

    explicit MagnifierLensItem(QQuickItem *parent = nullptr);
    ~MagnifierLensItem() override;

    bool isActive() const { return m_active; }
    void setActive(bool active);
    double zoomFactor() const { return m_zoomFactor; }
    void setZoomFactor(double zoomFactor);

    void paint(QPainter *painter) override;

    // Side of the grabbed square for an item of the given size at the given zoom.
    static int grabSide(qreal itemWidth, qreal itemHeight, double zoomFactor);
    // The square of that side centred on the cursor, before it is cut to the screen.
    static QRect grabSquare(const QPoint &cursor, int side);

    // Stand-ins for the screen grab and the cursor (tests); the defaults ask Qt.
    void setScreenGrabber(ScreenGrabber grabber) { m_grabber = std::move(grabber); }
    void setCursorSource(CursorSource source) { m_cursor = std::move(source); }
    bool isGrabbing() const { return m_timer.isActive(); }
    QPixmap lastImage() const { return m_image; }

signals:
    void activeChanged();
    void zoomFactorChanged();

public slots:
    void captureFrame();

private:
    bool m_active = false;
    double m_zoomFactor = 2.0;
    QTimer m_timer;
    QPixmap m_image;
    ScreenGrabber m_grabber;
    CursorSource m_cursor;
};
