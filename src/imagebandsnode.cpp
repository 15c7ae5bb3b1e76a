#include "imagebandsnode.h"

#include <QQuickWindow>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <algorithm>

static_assert(ImageBandsNode::BandHeight % ImageBandsNode::TileSize == 0, "tiles lie within one band");

ImageBandsNode::ImageBandsNode() = default;

ImageBandsNode::~ImageBandsNode()
{
    // The geometry nodes are children and go with this node; only the textures are ours to delete, after them.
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
        if (band.node->parent() == this)
            removeChildNode(band.node);
        delete band.node;
        band.node = nullptr;
    }
    band.geometryNode = nullptr;
    band.imageNode = nullptr;
    band.texture.reset();
    band.drawn.clear();
    band.pixels = 0;
}

int ImageBandsNode::texturedBands() const
{
    int count = 0;
    for (const Band &band : m_bands)
        count += band.texture ? 1 : 0;
    return count;
}

// Looks again at every tile the area touches. Premultiplied pixels are all zero where transparent.
void ImageBandsNode::findInk(const QImage &image, const QRect &area)
{
    const QRect within = area & image.rect();
    if (within.isEmpty())
        return;
    const int firstColumn = within.left() / TileSize;
    const int lastColumn = within.right() / TileSize;
    for (int row = within.top() / TileSize; row <= within.bottom() / TileSize; ++row) {
        const int top = row * TileSize;
        const int bottom = qMin(top + TileSize, image.height());
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int left = column * TileSize;
            const int right = qMin(left + TileSize, image.width());
            bool ink = false;
            for (int y = top; y < bottom && !ink; ++y) {
                const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
                quint32 any = 0;
                for (int x = left; x < right; ++x)
                    any |= line[x];
                ink = any != 0;
            }
            m_ink[size_t(row) * m_columns + column] = ink ? 1 : 0;
        }
    }
}

// The band's tiles that hold ink, within `shown`, as few rectangles: runs along a tile row, merged with the same
// run of the rows below.
QList<QRect> ImageBandsNode::inkRects(int band, const QRect &shown) const
{
    QList<QRect> rects;
    QList<QRect> open; // runs of the previous tile row, still growing down
    const int firstRow = band * (BandHeight / TileSize);
    const int lastRow = qMin(m_rows, firstRow + BandHeight / TileSize) - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        QList<QRect> runs;
        const std::uint8_t *ink = m_ink.data() + size_t(row) * m_columns;
        for (int column = 0; column < m_columns;) {
            if (!ink[column]) {
                ++column;
                continue;
            }
            // A short gap costs less to blend than the quads that would leave it out.
            const int start = column;
            int end = column;
            while (column < m_columns && column - end <= BridgedGap) {
                if (ink[column])
                    end = column + 1;
                ++column;
            }
            column = end;
            runs << QRect(start * TileSize, row * TileSize, (column - start) * TileSize, TileSize);
        }
        QList<QRect> next;
        for (const QRect &run : std::as_const(runs)) {
            auto same = std::find_if(open.begin(), open.end(), [&](const QRect &r) {
                return r.left() == run.left() && r.right() == run.right();
            });
            if (same != open.end()) {
                QRect grown = *same;
                grown.setBottom(run.bottom());
                open.erase(same);
                next << grown;
            } else {
                next << run;
            }
        }
        rects << open;
        open = next;
    }
    rects << open;
    QList<QRect> drawn;
    qint64 area = 0;
    for (const QRect &rect : std::as_const(rects)) {
        const QRect part = rect & shown;
        if (!part.isEmpty()) {
            drawn << part;
            area += qint64(part.width()) * part.height();
        }
    }
    // Ink over most of the band: its shown part whole is as cheap to blend, and one quad.
    const QRect whole = QRect(0, firstRow * TileSize, m_columns * TileSize, (lastRow - firstRow + 1) * TileSize)
        & shown;
    if (!drawn.isEmpty() && 2 * area > qint64(whole.width()) * whole.height())
        return { whole };
    return drawn;
}

void ImageBandsNode::update(QQuickWindow *window, const QImage &image, qreal ratio, const QRect &changed,
                            const QRect &shown)
{
    QRect inkChanged = changed;
    if (image.size() != m_imageSize || !qFuzzyCompare(ratio, m_ratio)) {
        for (Band &band : m_bands)
            dropBand(band);
        m_imageSize = image.size();
        m_ratio = ratio;
        m_bands = std::vector<Band>(image.isNull() ? 0 : (image.height() + BandHeight - 1) / BandHeight);
        m_columns = (image.width() + TileSize - 1) / TileSize;
        m_rows = (image.height() + TileSize - 1) / TileSize;
        m_ink.assign(size_t(m_columns) * m_rows, 0);
        inkChanged = image.rect();
    }
    // The software renderer repaints only what changed and draws no custom geometry: each band shows its part
    // of `shown` whole.
    const bool software = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (!software)
        findInk(image, inkChanged);
    const QRect drawnPart = shown & image.rect();
    m_drawnPixels = 0;
    for (size_t i = 0; i < m_bands.size(); ++i) {
        Band &band = m_bands[i];
        const int top = int(i) * BandHeight;
        const QRect rect(0, top, image.width(), qMin(BandHeight, image.height() - top));
        const QRect part = rect & drawnPart;
        if (software) {
            updateImageBand(window, band, image, rect, changed, part, ratio);
            continue;
        }
        // The tiles hold exactly the ink, so `shown` need not clip them: only a band whose pixels changed can draw
        // other tiles than it did.
        const bool same = band.node && !rect.intersects(inkChanged);
        const QList<QRect> drawn = same ? band.drawn : inkRects(int(i), image.rect());
        if (drawn.isEmpty()) {
            dropBand(band);
            continue;
        }
        const bool added = !band.node;
        if (added) {
            band.geometryNode = new QSGGeometryNode;
            band.node = band.geometryNode;
            auto *material = new QSGTextureMaterial;
            material->setFiltering(QSGTexture::Nearest);
            material->setFlag(QSGMaterial::Blending, true);
            auto *opaque = new QSGOpaqueTextureMaterial;
            opaque->setFiltering(QSGTexture::Nearest);
            band.geometryNode->setMaterial(material);
            band.geometryNode->setFlag(QSGNode::OwnsMaterial);
            band.geometryNode->setOpaqueMaterial(opaque);
            band.geometryNode->setFlag(QSGNode::OwnsOpaqueMaterial);
        }
        bool retextured = false;
        if (!band.texture || rect.intersects(changed)) {
            std::unique_ptr<QSGTexture> texture(window->createTextureFromImage(image.copy(rect)));
            if (!texture) {
                dropBand(band);
                continue;
            }
            texture->setFiltering(QSGTexture::Nearest);
            ++m_texturesMade;
            static_cast<QSGOpaqueTextureMaterial *>(band.geometryNode->material())->setTexture(texture.get());
            static_cast<QSGOpaqueTextureMaterial *>(band.geometryNode->opaqueMaterial())->setTexture(texture.get());
            // Pixels with ink are translucent at their edges: the opaque material blends too.
            band.geometryNode->opaqueMaterial()->setFlag(QSGMaterial::Blending, true);
            band.node->markDirty(QSGNode::DirtyMaterial);
            band.texture = std::move(texture);
            retextured = true;
        }
        if (!same && drawn != band.drawn) {
            band.drawn = drawn;
            band.pixels = 0;
            for (const QRect &r : drawn)
                band.pixels += qint64(r.width()) * r.height();
        } else if (!added && !retextured) {
            m_drawnPixels += band.pixels;
            continue;
        }
        m_drawnPixels += band.pixels;
        // Texel for pixel: each drawn rectangle (device pixels of the image) at its place in the item.
        const QRectF sub = band.texture->normalizedTextureSubRect();
        const QSizeF texels(band.texture->textureSize());
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), int(band.drawn.size()) * 6);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        QSGGeometry::TexturedPoint2D *v = geometry->vertexDataAsTexturedPoint2D();
        for (const QRect &r : std::as_const(band.drawn)) {
            const QRectF to(QPointF(r.topLeft()) / ratio, QSizeF(r.size()) / ratio);
            const qreal u0 = sub.x() + sub.width() * r.x() / texels.width();
            const qreal u1 = sub.x() + sub.width() * (r.x() + r.width()) / texels.width();
            const qreal v0 = sub.y() + sub.height() * (r.y() - top) / texels.height();
            const qreal v1 = sub.y() + sub.height() * (r.y() + r.height() - top) / texels.height();
            v[0].set(float(to.left()), float(to.top()), float(u0), float(v0));
            v[1].set(float(to.right()), float(to.top()), float(u1), float(v0));
            v[2].set(float(to.left()), float(to.bottom()), float(u0), float(v1));
            v[3] = v[2];
            v[4] = v[1];
            v[5].set(float(to.right()), float(to.bottom()), float(u1), float(v1));
            v += 6;
        }
        band.geometryNode->setGeometry(geometry);
        band.geometryNode->setFlag(QSGNode::OwnsGeometry);
        band.node->markDirty(QSGNode::DirtyGeometry);
        // A node joins the tree complete: a renderer looks at it the moment it is added.
        if (added)
            appendChildNode(band.node);
    }
}

void ImageBandsNode::updateImageBand(QQuickWindow *window, Band &band, const QImage &image, const QRect &rect,
                                     const QRect &changed, const QRect &drawn, qreal ratio)
{
    if (drawn.isEmpty()) {
        dropBand(band);
        return;
    }
    if (!band.texture || rect.intersects(changed)) {
        std::unique_ptr<QSGTexture> texture(window->createTextureFromImage(image.copy(rect)));
        if (!texture) {
            dropBand(band);
            return;
        }
        texture->setFiltering(QSGTexture::Nearest);
        ++m_texturesMade;
        if (!band.imageNode) {
            band.imageNode = window->createImageNode();
            band.imageNode->setOwnsTexture(false);
            band.imageNode->setFiltering(QSGTexture::Nearest);
        }
        band.imageNode->setTexture(texture.get());
        band.texture = std::move(texture);
    }
    // Texel for pixel: the band's drawn part at its place in the item.
    band.imageNode->setRect(QRectF(QPointF(drawn.topLeft()) / ratio, QSizeF(drawn.size()) / ratio));
    band.imageNode->setSourceRect(QRectF(drawn.translated(0, -rect.top())));
    m_drawnPixels += qint64(drawn.width()) * drawn.height();
    // A node joins the tree complete: a renderer looks at it the moment it is added.
    if (!band.node) {
        band.node = band.imageNode;
        appendChildNode(band.node);
    }
}
