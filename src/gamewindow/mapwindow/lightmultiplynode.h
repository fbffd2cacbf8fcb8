#pragma once

#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>

#include <memory>

namespace marok::worldmap {

// A texture that multiplies what is drawn below it: each pixel of the frame buffer times the
// texture's colour (premultiplied), alpha unchanged, by the blending of the OpenGL renderer. The
// opacity fades the texture towards white.
class TLightMultiplyMaterial : public QSGMaterial
{
public:
    TLightMultiplyMaterial();

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    int compare(const QSGMaterial* pOther) const override;

    void setTexture(QSGTexture* pTexture) { m_pTexture = pTexture; }
    QSGTexture* texture() const { return m_pTexture; }

private:
    QSGTexture* m_pTexture = nullptr;
};

// One rectangle of the texture multiplied over the frame buffer; owns its texture, which it
// deletes on the render thread with itself.
class TLightMultiplyNode : public QSGGeometryNode
{
public:
    TLightMultiplyNode();
    ~TLightMultiplyNode() override;

    // Takes the texture over, sampled as the last rectangle asked, and deletes the one it had.
    void setTexture(QSGTexture* pTexture);
    // The rectangle the whole texture covers, sampled smoothly or by the nearest texel.
    void setRect(const QRectF& rect, bool smooth);
    // Whether the texture is white everywhere, where multiplying changes no pixel: the node then
    // holds no vertices, and the rasteriser fills none of the pixels it covers.
    void setWhite(bool white);

private:
    QSGGeometry m_geometry;
    TLightMultiplyMaterial m_material;
    std::unique_ptr<QSGTexture> m_pTexture;
    QRectF m_rect;
    QSGTexture::Filtering m_filtering = QSGTexture::Linear;
    bool m_white = false;
};

}  // namespace marok::worldmap
