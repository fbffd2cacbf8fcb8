#include "qmlcomponents/scenegraph/highlightshader.h"

#include <QOpenGLShaderProgram>
#include <QSGTexture>

namespace marok::qmlcomponents {

const char* const TSpriteDrawCommandHighlightShader::VERTEX_SHADER_PATH = ":/shaders/worldmap-highlight.vsh";
const char* const TSpriteDrawCommandHighlightShader::FRAGMENT_SHADER_PATH = ":/shaders/worldmap-highlight.fsh";

TSpriteDrawCommandHighlightShader::TSpriteDrawCommandHighlightShader()
{
    setShaderSourceFile(QOpenGLShader::Vertex, QString::fromLatin1(VERTEX_SHADER_PATH));
    setShaderSourceFile(QOpenGLShader::Fragment, QString::fromLatin1(FRAGMENT_SHADER_PATH));
}

QSGMaterialShader* TSpriteDrawCommandHighlightShader::createShader()
{
    return new TSpriteDrawCommandHighlightShader();
}

THighlightMaterial* TSpriteDrawCommandHighlightShader::createMaterial()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    auto* pMaterial = new THighlightMaterial(&TSpriteDrawCommandHighlightShader::createShader);
    QT_WARNING_POP
    pMaterial->setFlag(QSGMaterial::Blending);
    return pMaterial;
}

QList<QByteArray> TSpriteDrawCommandHighlightShader::attributes() const
{
    return {QByteArrayLiteral("aVertex"), QByteArrayLiteral("aTexCoord")};
}

void TSpriteDrawCommandHighlightShader::resolveUniforms()
{
    m_highlightColorLocation = program()->uniformLocation("highlightColor");
    m_positionAndSizeLocation = program()->uniformLocation("positionAndSize");
}

void TSpriteDrawCommandHighlightShader::updateState(const TSpriteDrawCommandHighlightShaderState* pNewState,
                                                    const TSpriteDrawCommandHighlightShaderState* pOldState)
{
    if (pNewState == nullptr)
        return;
    if (pOldState == nullptr || pNewState->colour != pOldState->colour
        || !isSameRectangle(pNewState->rectangle, pOldState->rectangle)) {
        const QColor& colour = pNewState->colour;
        program()->setUniformValue(m_highlightColorLocation, float(colour.redF()), float(colour.greenF()),
                                   float(colour.blueF()), float(colour.alphaF()));
        const QRectF& rectangle = pNewState->rectangle;
        program()->setUniformValue(m_positionAndSizeLocation, float(rectangle.x()), float(rectangle.y()),
                                   float(rectangle.width()), float(rectangle.height()));
    }
    if (pNewState->pTexture != nullptr)
        pNewState->pTexture->bind();
}

}  // namespace marok::qmlcomponents
