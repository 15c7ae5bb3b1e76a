#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSGNode>
#include <cstdint>
#include <memory>
#include <vector>

class QQuickWindow;
class QSGGeometryNode;
class QSGImageNode;
class QSGTexture;

// Shows an image the size of an item's surface, in device pixels, as horizontal bands that are each a texture of
// their own. A change uploads only the bands it touches, not the whole display-sized image. Of each band only the
// tiles that hold ink are drawn: the window draws every frame whole, and the cost of a frame grows with the pixels
// it blends, so a thin stroke across the display costs its tiles, not its bounding box. A band without ink holds no
// texture at all.
class ImageBandsNode : public QSGNode
{
public:
    static constexpr int BandHeight = 128; // device pixels
    static constexpr int TileSize = 8; // device pixels; divides BandHeight
    static constexpr int BridgedGap = 3; // tiles without ink drawn along rather than cut out of a run

    ImageBandsNode();
    ~ImageBandsNode() override;

    // `changed`: the pixels that differ from what the node last took from the image (all of it the first time
    // and after a change of size); `shown`: the part of the image that can hold ink, drawn whole by the software
    // renderer (the tiles with ink lie within it). Both in device pixels; `ratio` maps them to the item's
    // coordinates.
    void update(QQuickWindow *window, const QImage &image, qreal ratio, const QRect &changed, const QRect &shown);

    // How many bands hold a texture, how many textures were made since the node was, and how many device pixels
    // a frame draws (for tests and benchmarks).
    int texturedBands() const;
    int texturesMade() const { return m_texturesMade; }
    qint64 drawnPixels() const { return m_drawnPixels; }

private:
    struct Band {
        QSGNode *node = nullptr; // a child of this node while the band is drawn: one of the two below
        QSGGeometryNode *geometryNode = nullptr; // the tiles with ink
        QSGImageNode *imageNode = nullptr; // the band's part of what is shown, for the software renderer
        std::unique_ptr<QSGTexture> texture;
        QList<QRect> drawn; // what the node's geometry draws, device pixels
        qint64 pixels = 0; // in `drawn`
    };
    void dropBand(Band &band);
    void updateImageBand(QQuickWindow *window, Band &band, const QImage &image, const QRect &rect, const QRect &changed,
                         const QRect &drawn, qreal ratio);
    void findInk(const QImage &image, const QRect &area);
    QList<QRect> inkRects(int band, const QRect &shown) const;

    QSize m_imageSize;
    qreal m_ratio = 0;
    std::vector<Band> m_bands;
    // Per tile of the image, row by row: whether any of its pixels is not transparent.
    std::vector<std::uint8_t> m_ink;
    int m_columns = 0;
    int m_rows = 0;
    int m_texturesMade = 0;
    qint64 m_drawnPixels = 0;
};
