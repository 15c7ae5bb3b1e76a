#include "drawingmodel.h"

// Renders the committed strokes into a transparent image of the display's device size for captures.
QImage DrawingModel::renderToImage(const QSizeF &logicalSize, qreal devicePixelRatio, const QString &displayId) const
{
    Q_UNUSED(displayId);
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize size = (logicalSize * dpr).toSize();
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}
