#pragma once

#include <QImage>
#include <QRect>
#include <QSGNode>
#include <memory>
#include <vector>

class QQuickWindow;
class QSGSimpleTextureNode;
class QSGTexture;

// Shows an image the size of an item's surface, in device pixels, as horizontal bands that are each a texture of
// their own. A change uploads only the bands it touches, not the whole display-sized image, and of each band only
// the part that can hold ink is drawn; a band outside that part holds no texture at all.
class ImageBandsNode : public QSGNode
{
public:
    static constexpr int BandHeight = 128; // device pixels

    ImageBandsNode();
    ~ImageBandsNode() override;

    // `changed`: the pixels that differ from what the bands last took from the image (bands without a texture take
    // theirs whole anyway); `shown`: the only part of the image drawn. Both in device pixels; `ratio` maps them to
    // the item's coordinates.
    void update(QQuickWindow *window, const QImage &image, qreal ratio, const QRect &changed, const QRect &shown);

    // How many bands hold a texture, and how many textures were made since the node was (for tests).
    int texturedBands() const;
    int texturesMade() const { return m_texturesMade; }

private:
    struct Band {
        QSGSimpleTextureNode *node = nullptr; // a child of this node while the band is drawn
        std::unique_ptr<QSGTexture> texture;
    };
    void dropBand(Band &band);

    QSize m_imageSize;
    qreal m_ratio = 0;
    std::vector<Band> m_bands;
    int m_texturesMade = 0;
};
