#include "trayheaderwidget.h"

#include "traystyle.h"

#include <QPainter>

namespace {

const char ProductName[] = "Quorvel";

}

TrayHeaderWidget::TrayHeaderWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(56);
    setMinimumWidth(300);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrayHeaderWidget::setState(bool overlayOn, int displayCount)
{
    m_overlayOn = overlayOn;
    m_displayCount = displayCount;
    update();
}

QString TrayHeaderWidget::statusText(bool overlayOn, int displayCount)
{
    if (!overlayOn)
        return QStringLiteral("Overlay paused");
    return QStringLiteral("Overlay on \u00b7 %1 display%2")
        .arg(displayCount)
        .arg(displayCount == 1 ? QString() : QStringLiteral("s"));
}

void TrayHeaderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), TrayStyle::Background);

    const QString product = QString::fromLatin1(ProductName);
    const QRectF badge(14, (h - 28) / 2, 28, 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TrayStyle::TrackOn);
    painter.drawRoundedRect(badge, 7, 7);
    painter.setFont(TrayStyle::sizedFont(font(), 12, true));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, product.left(1));

    painter.setFont(TrayStyle::sizedFont(font(), 10.5, true));
    painter.setPen(TrayStyle::Label);
    painter.drawText(QRect(52, 0, w - 82, h / 2 + 4), Qt::AlignLeft | Qt::AlignBottom, product);

    painter.setFont(TrayStyle::sizedFont(font(), 9, false));
    painter.setPen(TrayStyle::Glyph);
    painter.drawText(QRect(52, h / 2, w - 82, h / 2), Qt::AlignLeft | Qt::AlignTop,
                     statusText(m_overlayOn, m_displayCount));

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_overlayOn ? TrayStyle::OverlayOnDot : TrayStyle::Muted);
    painter.drawEllipse(QRectF(w - 22, (h - 8) / 2, 8, 8));
}
