/*
 * Supplies the material and shader for highlighted sprites. createMaterial gives Qt a function
 * that builds the shader when the scene graph needs it. The constructor then decides, once for
 * that shader, between the resource files and the plain sources, and both source getters follow
 * that choice. After linking, resolveUniforms stores the uniform locations that updateState writes
 * through.
 */
#include "qmlcomponents/scenegraph/highlightshader.h"

#include <QFileInfo>
#include <QOpenGLShaderProgram>
#include <QSGTexture>
#include <QtDebug>

namespace marok::qmlcomponents {

namespace {

// The sprite without its highlight, with the uniforms and attributes of the highlight shader, for
// when the highlight's own sources are missing.
const char* const PLAIN_SPRITE_VERTEX_SHADER = R"(
attribute highp vec4 aVertex;
attribute highp vec2 aTexCoord;
uniform highp mat4 qt_Matrix;
varying highp vec2 vTexCoord;

void main()
{
    vTexCoord = aTexCoord;
    gl_Position = qt_Matrix * aVertex;
}
)";

// Opacity scales all four channels, not alpha alone, because the scene graph blends premultiplied
// colours.
const char* const PLAIN_SPRITE_FRAGMENT_SHADER = R"(
uniform sampler2D spriteTexture;
uniform lowp float qt_Opacity;
varying highp vec2 vTexCoord;

void main()
{
    gl_FragColor = texture2D(spriteTexture, vTexCoord) * qt_Opacity;
}
)";

// An empty file counts as missing, since it has no main function and could not be linked.
bool isShaderSourceFile(const char* path)
{
    const QFileInfo file(QString::fromLatin1(path));
    return file.isFile() && file.size() > 0;
}

}  // namespace

const char* const TSpriteDrawCommandHighlightShader::VERTEX_SHADER_PATH = ":/shaders/worldmap-highlight.vsh";
const char* const TSpriteDrawCommandHighlightShader::FRAGMENT_SHADER_PATH = ":/shaders/worldmap-highlight.fsh";

// Both files must be present. With only one of them the shader falls back to the plain pair, so
// the two sources always belong together.
TSpriteDrawCommandHighlightShader::TSpriteDrawCommandHighlightShader()
    : m_drawsHighlight(isShaderSourceFile(VERTEX_SHADER_PATH) && isShaderSourceFile(FRAGMENT_SHADER_PATH))
{
    if (m_drawsHighlight) {
        setShaderSourceFile(QOpenGLShader::Vertex, QString::fromLatin1(VERTEX_SHADER_PATH));
        setShaderSourceFile(QOpenGLShader::Fragment, QString::fromLatin1(FRAGMENT_SHADER_PATH));
        return;
    }
    qCritical().noquote() << QStringLiteral("The highlight shader's sources %1 and %2 are not in the graphics "
                                            "resources: highlighted sprites are drawn without their highlight")
                                 .arg(QLatin1String(VERTEX_SHADER_PATH), QLatin1String(FRAGMENT_SHADER_PATH));
}

const char* TSpriteDrawCommandHighlightShader::vertexShader() const
{
    return m_drawsHighlight ? QSGSimpleMaterialShader::vertexShader() : PLAIN_SPRITE_VERTEX_SHADER;
}

const char* TSpriteDrawCommandHighlightShader::fragmentShader() const
{
    return m_drawsHighlight ? QSGSimpleMaterialShader::fragmentShader() : PLAIN_SPRITE_FRAGMENT_SHADER;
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

// A name's place in this list is its attribute index: aVertex is 0 and aTexCoord is 1. The
// geometry must supply its attributes in that order.
QList<QByteArray> TSpriteDrawCommandHighlightShader::attributes() const
{
    return {QByteArrayLiteral("aVertex"), QByteArrayLiteral("aTexCoord")};
}

// The plain sources declare neither uniform, so both locations are -1 there and Qt ignores writes
// to them.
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
    // Uniform values stay with the program between draws, so equal ones can be skipped. Without an
    // old state nothing is known to be set, and both are written. The rectangle test is fuzzy: x
    // values 100 and 100 + 1e-11 count as equal, as 1e-11 * 10^12 = 10 is below 100, while 0
    // matches only 0.
    if (pOldState == nullptr || pNewState->colour != pOldState->colour
        || !isSameRectangle(pNewState->rectangle, pOldState->rectangle)) {
        const QColor& colour = pNewState->colour;
        program()->setUniformValue(m_highlightColorLocation, float(colour.redF()), float(colour.greenF()),
                                   float(colour.blueF()), float(colour.alphaF()));
        const QRectF& rectangle = pNewState->rectangle;
        program()->setUniformValue(m_positionAndSizeLocation, float(rectangle.x()), float(rectangle.y()),
                                   float(rectangle.width()), float(rectangle.height()));
    }
    // Not part of the comparison above: the bound texture is shared OpenGL state, which other
    // materials change between draws.
    if (pNewState->pTexture != nullptr)
        pNewState->pTexture->bind();
}

}  // namespace marok::qmlcomponents
