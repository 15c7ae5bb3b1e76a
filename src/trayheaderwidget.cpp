#include "trayheaderwidget.h"

#include "traystyle.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

const char ProductName[] = "Quorvel";
const qreal TextLeft = 52;
const qreal LineGap = 2;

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

QFont TrayHeaderWidget::titleFont()
{
    return TrayStyle::chromeFont(10.5, QFont::Bold);
}

QFont TrayHeaderWidget::statusFont()
{
    return TrayStyle::chromeFont(9);
}

QRectF TrayHeaderWidget::titleRect() const
{
    const QFontMetricsF title(titleFont(), this);
    const QFontMetricsF status(statusFont(), this);
    const qreal top = std::floor((height() - title.height() - LineGap - status.height()) / 2);
    const qreal widest = qMax<qreal>(0, width() - 82);
    return QRectF(TextLeft, top, qMin(widest, title.horizontalAdvance(QString::fromLatin1(ProductName))),
                  title.height());
}

QRectF TrayHeaderWidget::statusRect() const
{
    const QFontMetricsF status(statusFont(), this);
    const qreal widest = qMax<qreal>(0, width() - 82);
    return QRectF(TextLeft, titleRect().bottom() + LineGap,
                  qMin(widest, status.horizontalAdvance(statusText(m_overlayOn, m_displayCount))), status.height());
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
    painter.setFont(TrayStyle::chromeFont(12, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, product.left(1));

    const QRectF title = titleRect();
    painter.setFont(titleFont());
    painter.setPen(TrayStyle::Label);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignTop, product);

    const QRectF status = statusRect();
    painter.setFont(statusFont());
    painter.setPen(TrayStyle::Glyph);
    const QString text = QFontMetricsF(statusFont(), this)
                             .elidedText(statusText(m_overlayOn, m_displayCount), Qt::ElideRight, status.width() + 1);
    painter.drawText(status, Qt::AlignLeft | Qt::AlignTop, text);

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_overlayOn ? TrayStyle::OverlayOnDot : TrayStyle::Muted);
    painter.drawEllipse(QRectF(w - 22, (h - 8) / 2, 8, 8));
}
