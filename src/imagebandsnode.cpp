#include "imagebandsnode.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

namespace {

// Texel for pixel: the band's drawn part (device pixels of the image), at its place in the item.
void placeBand(QSGSimpleTextureNode *node, const QRect &drawn, int bandTop, qreal ratio)
{
    node->setRect(QRectF(QPointF(drawn.topLeft()) / ratio, QSizeF(drawn.size()) / ratio));
    node->setSourceRect(QRectF(drawn.translated(0, -bandTop)));
}

}

ImageBandsNode::ImageBandsNode() = default;

ImageBandsNode::~ImageBandsNode()
{
    // The texture nodes are children and go with this node; only the textures are ours to delete, after them.
    for (Band &band : m_bands) {
        if (band.node) {
            removeChildNode(band.node);
            delete band.node;
            band.node = nullptr;
        }
    }
}

void ImageBandsNode::dropBand(Band &band)
{
    if (band.node) {
        removeChildNode(band.node);
        delete band.node;
        band.node = nullptr;
    }
    band.texture.reset();
}

int ImageBandsNode::texturedBands() const
{
    int count = 0;
    for (const Band &band : m_bands)
        count += band.texture ? 1 : 0;
    return count;
}

void ImageBandsNode::update(QQuickWindow *window, const QImage &image, qreal ratio, const QRect &changed,
                            const QRect &shown)
{
    if (image.size() != m_imageSize || !qFuzzyCompare(ratio, m_ratio)) {
        for (Band &band : m_bands)
            dropBand(band);
        m_imageSize = image.size();
        m_ratio = ratio;
        m_bands = std::vector<Band>(image.isNull() ? 0 : (image.height() + BandHeight - 1) / BandHeight);
    }
    const QRect drawnPart = shown & image.rect();
    for (size_t i = 0; i < m_bands.size(); ++i) {
        Band &band = m_bands[i];
        const int top = int(i) * BandHeight;
        const QRect rect(0, top, image.width(), qMin(BandHeight, image.height() - top));
        const QRect drawn = rect & drawnPart;
        if (drawn.isEmpty()) {
            dropBand(band);
            continue;
        }
        if (!band.texture || rect.intersects(changed)) {
            std::unique_ptr<QSGTexture> texture(window->createTextureFromImage(image.copy(rect)));
            if (!texture) {
                dropBand(band);
                continue;
            }
            texture->setFiltering(QSGTexture::Nearest);
            ++m_texturesMade;
            const bool added = !band.node;
            if (added) {
                band.node = new QSGSimpleTextureNode;
                band.node->setOwnsTexture(false);
                band.node->setFiltering(QSGTexture::Nearest);
            }
            band.node->setTexture(texture.get());
            band.texture = std::move(texture);
            // A node joins the tree complete: a renderer looks at it the moment it is added.
            if (added) {
                placeBand(band.node, drawn, top, ratio);
                appendChildNode(band.node);
                continue;
            }
        }
        placeBand(band.node, drawn, top, ratio);
    }
}
