#pragma once

#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>

class QImage;

namespace marok::worldmap {

// Multiplies what is drawn below it by the light of its vertices, alpha unchanged, by the
// blending of the OpenGL renderer; a grey material takes the red channel for all three. The
// opacity fades the light towards white.
class TLightMultiplyMaterial : public QSGMaterial
{
public:
    explicit TLightMultiplyMaterial(bool grey);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    int compare(const QSGMaterial* pOther) const override;

private:
    bool m_grey;
};

// A small picture multiplied over the frame buffer, stretched over the rectangle of its own
// size: sampled smoothly, the bilinear blend of the pixel centres around each point as a texture
// with linear filtering clamped to its edges gives it; otherwise each pixel a rectangle of its
// colour. The blend is worked out from the vertices, without a texture to sample: on a software
// rasteriser, sampling a texture over the whole map cost a third more than the rest of the light.
class TLightMultiplyNode : public QSGGeometryNode
{
public:
    TLightMultiplyNode();
    ~TLightMultiplyNode() override;

    // The picture (ARGB32, premultiplied, opaque); white everywhere, multiplying changes no pixel
    // and the node holds no vertices, so the rasteriser fills none of the pixels it covers.
    void setPicture(const QImage& picture, bool smooth);

private:
    QSGGeometry m_geometry;
    TLightMultiplyMaterial m_greyMaterial{true};
    TLightMultiplyMaterial m_colourMaterial{false};
};

}  // namespace marok::worldmap
