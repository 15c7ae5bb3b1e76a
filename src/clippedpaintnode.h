#pragma once

#include <QRectF>
#include <QSGNode>

// A painted item's node drawn only inside a rectangle of the item. The live stroke keeps a display-sized texture,
// but its ink often covers a small part of it: a rectangular clip becomes a scissor, so software OpenGL does not
// blend the empty rest of the texture on every frame.
namespace ClippedPaintNode {

// The painted item's own node, taken out of the clip that wrap() returned (nullptr when there is none), to be handed
// to QQuickPaintedItem::updatePaintNode.
inline QSGNode *takePainterNode(QSGNode *clipNode)
{
    QSGNode *painter = clipNode ? clipNode->firstChild() : nullptr;
    if (painter)
        clipNode->removeChildNode(painter);
    return painter;
}

// Puts the painted item's node back into the clip, made on first use, drawn only inside `area` (item coordinates,
// taken to whole pixels). Without a painter node the clip goes too, and nullptr comes back.
inline QSGNode *wrap(QSGNode *clipNode, QSGNode *painter, const QRectF &area)
{
    auto *clip = static_cast<QSGClipNode *>(clipNode);
    if (!painter) {
        delete clip;
        return nullptr;
    }
    if (!clip) {
        clip = new QSGClipNode;
        clip->setIsRectangular(true);
        clip->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4));
        clip->setFlag(QSGNode::OwnsGeometry);
    }
    const QRectF pixels = area.toAlignedRect();
    if (clip->clipRect() != pixels) {
        clip->setClipRect(pixels);
        QSGGeometry::updateRectGeometry(clip->geometry(), pixels);
        clip->markDirty(QSGNode::DirtyGeometry);
    }
    clip->appendChildNode(painter);
    return clip;
}

}
