#include "spotlightmaskitem.h"

#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>

#include <cstring>

namespace {

class SpotlightMaskMaterial : public QSGMaterial
{
public:
    SpotlightMaskMaterial() { setFlag(Blending, true); }

    QSGMaterialType *type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial *other) const override
    {
        const auto *that = static_cast<const SpotlightMaskMaterial *>(other);
        return std::memcmp(&values, &that->values, sizeof(values));
    }

    // Laid out as the shaders' uniform block after the matrix and the opacity.
    struct Values {
        float center[2] = { 0, 0 };
        float itemSize[2] = { 0, 0 };
        float radius = 0;
        float edgeBlur = 0;
        float darkness = 0;
        float activeAmount = 0;
    } values;
    bool replaces = false;
};

// The uniform block: mat4 qt_Matrix, float qt_Opacity, then the values from offset 72 (a vec2 aligns to 8).
constexpr int kMatrixOffset = 0;
constexpr int kOpacityOffset = 64;
constexpr int kValuesOffset = 72;
constexpr int kUniformSize = kValuesOffset + int(sizeof(SpotlightMaskMaterial::Values));

class SpotlightMaskShader : public QSGMaterialShader
{
public:
    SpotlightMaskShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/qt/qml/QuorvelApp/src/render/shaders/spotlight.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/qt/qml/QuorvelApp/src/render/shaders/spotlight.frag.qsb"));
        setFlag(UpdatesGraphicsPipelineState);
    }

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *) override
    {
        QByteArray *buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= kUniformSize);
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(buffer->data() + kMatrixOffset, matrix.constData(), 64);
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer->data() + kOpacityOffset, &opacity, sizeof(opacity));
        }
        // The item changes its one material in place: the values are written every time.
        const auto *material = static_cast<SpotlightMaskMaterial *>(newMaterial);
        std::memcpy(buffer->data() + kValuesOffset, &material->values, sizeof(material->values));
        return true;
    }

    // Replacing turns blending off even where the renderer draws the square in its blended pass. A square drawn
    // at less than full opacity blends as any other.
    bool updateGraphicsPipelineState(RenderState &state, GraphicsPipelineState *ps, QSGMaterial *newMaterial,
                                     QSGMaterial *) override
    {
        const auto *material = static_cast<SpotlightMaskMaterial *>(newMaterial);
        const bool blend = !material->replaces || state.opacity() < 1.0f;
        if (ps->blendEnable == blend)
            return false;
        ps->blendEnable = blend;
        return true;
    }
};

QSGMaterialShader *SpotlightMaskMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new SpotlightMaskShader;
}

}

SpotlightMaskItem::SpotlightMaskItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void SpotlightMaskItem::setCenter(const QVector2D &center)
{
    if (center == m_center)
        return;
    m_center = center;
    emit centerChanged();
    update();
}

void SpotlightMaskItem::setRadius(double radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void SpotlightMaskItem::setEdgeBlur(double edgeBlur)
{
    if (edgeBlur == m_edgeBlur)
        return;
    m_edgeBlur = edgeBlur;
    emit edgeBlurChanged();
    update();
}

void SpotlightMaskItem::setDarkness(double darkness)
{
    if (darkness == m_darkness)
        return;
    m_darkness = darkness;
    emit darknessChanged();
    update();
}

void SpotlightMaskItem::setActiveAmount(double activeAmount)
{
    if (activeAmount == m_activeAmount)
        return;
    m_activeAmount = activeAmount;
    emit activeAmountChanged();
    update();
}

void SpotlightMaskItem::setBlending(bool blending)
{
    if (blending == m_blending)
        return;
    m_blending = blending;
    emit blendingChanged();
    update();
}

void SpotlightMaskItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        m_geometryChanged = true;
        update();
    }
}

QSGNode *SpotlightMaskItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new SpotlightMaskMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
        m_geometryChanged = true;
    }
    if (m_geometryChanged) {
        QSGGeometry::updateTexturedRectGeometry(node->geometry(), boundingRect(), QRectF(0, 0, 1, 1));
        node->markDirty(QSGNode::DirtyGeometry);
        m_geometryChanged = false;
    }
    auto *material = static_cast<SpotlightMaskMaterial *>(node->material());
    material->values.center[0] = m_center.x();
    material->values.center[1] = m_center.y();
    material->values.itemSize[0] = float(width());
    material->values.itemSize[1] = float(height());
    material->values.radius = float(m_radius);
    material->values.edgeBlur = float(m_edgeBlur);
    material->values.darkness = float(m_darkness);
    material->values.activeAmount = float(m_activeAmount);
    material->replaces = !m_blending;
    // A material that does not blend is drawn in the renderer's opaque pass where the window has a depth buffer.
    material->setFlag(QSGMaterial::Blending, m_blending);
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
