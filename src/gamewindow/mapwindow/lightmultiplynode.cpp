#include "gamewindow/mapwindow/lightmultiplynode.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGMaterialShader>
#include <QSGTexture>

namespace marok::worldmap {

namespace {

class TLightMultiplyShader : public QSGMaterialShader
{
public:
    const char* vertexShader() const override
    {
        return "attribute highp vec4 qt_VertexPosition;\n"
               "attribute highp vec2 qt_VertexTexCoord;\n"
               "uniform highp mat4 qt_Matrix;\n"
               "varying highp vec2 texCoord;\n"
               "void main() {\n"
               "    texCoord = qt_VertexTexCoord;\n"
               "    gl_Position = qt_Matrix * qt_VertexPosition;\n"
               "}\n";
    }

    const char* fragmentShader() const override
    {
        // Alpha one: the blending keeps the frame buffer's own.
        return "varying highp vec2 texCoord;\n"
               "uniform sampler2D light;\n"
               "uniform lowp float opacity;\n"
               "void main() {\n"
               "    lowp vec3 lit = texture2D(light, texCoord).rgb;\n"
               "    gl_FragColor = vec4(mix(vec3(1.0), lit, opacity), 1.0);\n"
               "}\n";
    }

    const char* const* attributeNames() const override
    {
        static const char* const NAMES[] = {"qt_VertexPosition", "qt_VertexTexCoord", nullptr};
        return NAMES;
    }

    // The renderer blends premultiplied colours over the frame buffer; this shader's pixels
    // multiply it instead, and the next shader gets the renderer's blending back.
    void activate() override { QOpenGLContext::currentContext()->functions()->glBlendFunc(GL_DST_COLOR, GL_ZERO); }
    void deactivate() override
    {
        QOpenGLContext::currentContext()->functions()->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void updateState(const RenderState& state, QSGMaterial* pNewMaterial, QSGMaterial*) override
    {
        if (state.isMatrixDirty())
            program()->setUniformValue(m_matrixLocation, state.combinedMatrix());
        if (state.isOpacityDirty())
            program()->setUniformValue(m_opacityLocation, state.opacity());
        if (QSGTexture* pTexture = static_cast<TLightMultiplyMaterial*>(pNewMaterial)->texture())
            pTexture->bind();
    }

protected:
    void initialize() override
    {
        m_matrixLocation = program()->uniformLocation("qt_Matrix");
        // The light sampler stays at its default, texture unit 0.
        m_opacityLocation = program()->uniformLocation("opacity");
    }

private:
    int m_matrixLocation = -1;
    int m_opacityLocation = -1;
};

}  // namespace

TLightMultiplyMaterial::TLightMultiplyMaterial()
{
    // Blended, so that the renderer draws it after and over what lies below it.
    setFlag(Blending, true);
}

QSGMaterialType* TLightMultiplyMaterial::type() const
{
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* TLightMultiplyMaterial::createShader() const
{
    return new TLightMultiplyShader;
}

int TLightMultiplyMaterial::compare(const QSGMaterial* pOther) const
{
    const QSGTexture* pOtherTexture = static_cast<const TLightMultiplyMaterial*>(pOther)->texture();
    const int id = m_pTexture ? m_pTexture->textureId() : 0;
    const int otherId = pOtherTexture ? pOtherTexture->textureId() : 0;
    return id - otherId;
}

TLightMultiplyNode::TLightMultiplyNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4)
{
    setGeometry(&m_geometry);
    setMaterial(&m_material);
}

TLightMultiplyNode::~TLightMultiplyNode() = default;

void TLightMultiplyNode::setTexture(QSGTexture* pTexture)
{
    // A texture handed over while the window synchronises, without the item's node update,
    // samples as the one before it did.
    if (pTexture != nullptr)
        pTexture->setFiltering(m_filtering);
    m_pTexture.reset(pTexture);
    m_material.setTexture(pTexture);
    markDirty(DirtyMaterial);
}

void TLightMultiplyNode::setRect(const QRectF& rect, bool smooth)
{
    m_filtering = smooth ? QSGTexture::Linear : QSGTexture::Nearest;
    if (m_pTexture)
        m_pTexture->setFiltering(m_filtering);
    if (rect == m_rect)
        return;
    m_rect = rect;
    if (m_white)
        return;
    QSGGeometry::updateTexturedRectGeometry(&m_geometry, rect, QRectF(0, 0, 1, 1));
    markDirty(DirtyGeometry);
}

void TLightMultiplyNode::setWhite(bool white)
{
    if (white == m_white)
        return;
    m_white = white;
    m_geometry.allocate(white ? 0 : 4);
    if (!white)
        QSGGeometry::updateTexturedRectGeometry(&m_geometry, m_rect, QRectF(0, 0, 1, 1));
    markDirty(DirtyGeometry);
}

}  // namespace marok::worldmap
