#include "trayrow.h"

#include "traystyle.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

TrayRow::TrayRow(const QString &label, const QString &shortcut, bool toggle, int glyph, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_shortcut(shortcut)
    , m_toggle(toggle)
    , m_glyph(glyph)
{
    setFixedHeight(38);
    setMinimumWidth(300);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TrayRow::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    update();
}

void TrayRow::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    update();
}

void TrayRow::mousePressEvent(QMouseEvent *event)
{
    // Any button acts; the press stays here so the menu does not close.
    event->accept();
    emit clicked();
}

void TrayRow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TrayRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void TrayRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

QFont TrayRow::labelFont()
{
    return TrayStyle::chromeFont(10.5);
}

QFont TrayRow::shortcutFont()
{
    return TrayStyle::chromeFont(9);
}

void TrayRow::hideEvent(QHideEvent *event)
{
    // A closing menu sends no leave event: without this the row comes back lit at the next opening.
    m_hovered = false;
    QWidget::hideEvent(event);
}

void TrayRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), TrayStyle::Background);

    if (m_hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(TrayStyle::Hover);
        painter.drawRoundedRect(QRectF(rect().adjusted(4, 2, -4, -2)), 7, 7);
    }

    const int c = h / 2;
    const int x0 = m_glyph != NoGlyph ? 34 : 14;
    if (m_glyph != NoGlyph)
        drawTrayGlyph(&painter, m_glyph, QRectF(14, (h - 14) / 2.0, 14, 14),
                      m_muted ? TrayStyle::Muted : TrayStyle::Glyph);

    const int switchWidth = m_toggle ? 38 : 0;
    const int shortcutWidth = m_shortcut.isEmpty() ? 0 : 52;

    painter.setFont(labelFont());
    painter.setPen(m_muted ? TrayStyle::Muted : TrayStyle::Label);
    painter.drawText(QRect(x0, 0, w - x0 - switchWidth - shortcutWidth - 14, h), Qt::AlignLeft | Qt::AlignVCenter,
                     m_label);

    if (!m_shortcut.isEmpty()) {
        painter.setFont(shortcutFont());
        painter.setPen(TrayStyle::Muted);
        painter.drawText(QRect(w - switchWidth - shortcutWidth - 14, 0, shortcutWidth - 4, h),
                         Qt::AlignRight | Qt::AlignVCenter, m_shortcut);
    }

    if (m_toggle) {
        const QRectF track(w - 48, c - 9, 34, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_checked ? TrayStyle::TrackOn : TrayStyle::TrackOff);
        painter.drawRoundedRect(track, 9, 9);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(m_checked ? track.x() + 18 : track.x() + 2, c - 7, 14, 14));
    }
}

void drawTrayGlyph(QPainter *painter, int glyph, const QRectF &square, const QColor &color)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal cx = square.center().x();
    const qreal cy = square.center().y();
    auto pen = [&](qreal width, Qt::PenCapStyle cap) {
        QPen p(color, width, Qt::SolidLine, cap);
        painter->setPen(p);
        painter->setBrush(Qt::NoBrush);
    };
    auto fill = [&] {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
    };

    switch (glyph) {
    case TrayRow::PauseGlyph:
        fill();
        painter->drawRoundedRect(QRectF(cx - 4.5, cy - 5, 3, 10), 1.5, 1.5);
        painter->drawRoundedRect(QRectF(cx + 1.5, cy - 5, 3, 10), 1.5, 1.5);
        break;
    case TrayRow::SlidersGlyph:
        pen(1.5, Qt::RoundCap);
        for (qreal dy : { -4.0, 0.0, 4.0 })
            painter->drawLine(QPointF(cx - 5, cy + dy), QPointF(cx + 5, cy + dy));
        fill();
        painter->drawEllipse(QPointF(cx + 2, cy - 4), 2.2, 2.2);
        painter->drawEllipse(QPointF(cx - 2, cy), 2.2, 2.2);
        painter->drawEllipse(QPointF(cx + 3, cy + 4), 2.2, 2.2);
        break;
    case TrayRow::DisplayGlyph:
        pen(1.5, Qt::SquareCap);
        painter->drawRoundedRect(QRectF(cx - 6, cy - 4.5, 12, 8), 1.5, 1.5);
        pen(1.5, Qt::RoundCap);
        painter->drawLine(QPointF(cx, cy + 3.5), QPointF(cx, cy + 5.5));
        painter->drawLine(QPointF(cx - 3, cy + 5.5), QPointF(cx + 3, cy + 5.5));
        break;
    case TrayRow::PowerGlyph:
        pen(1.8, Qt::RoundCap);
        painter->drawArc(QRectF(cx - 5, cy - 5, 10, 10), 120 * 16, 300 * 16);
        painter->drawLine(QPointF(cx, cy - 1), QPointF(cx, cy - 3.5));
        break;
    default: break;
    }
    painter->restore();
}
