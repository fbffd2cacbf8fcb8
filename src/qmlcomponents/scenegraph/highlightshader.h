#pragma once

#include <QColor>
#include <QRectF>
#include <QtGlobal>

// Qt deprecates its simple-material template for Qt 6; this client is built on Qt 5, where it is
// the tool for a material with a state of its own.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QSGSimpleMaterial>
QT_WARNING_POP

class QSGTexture;

namespace marok::qmlcomponents {

// What a highlighted sprite hands its shader: the highlight colour with the pulse as its alpha,
// the drawn rectangle (in vertex coordinates) and the sprite's texture. Zeroed when new.
struct TSpriteDrawCommandHighlightShaderState
{
    QColor colour;
    QRectF rectangle;
    QSGTexture* pTexture = nullptr;
};

using THighlightMaterial = QSGSimpleMaterial<TSpriteDrawCommandHighlightShaderState>;

// Draws a sprite with its highlight colour laid over the visible pixels. The GLSL comes from the
// graphics resource file (":/shaders/worldmap-highlight.vsh" and ".fsh"). Without those files (a
// map drawn before or without the client's graphics) it logs so and draws the sprite plain: Qt
// ends the process for a material shader that does not compile.
class TSpriteDrawCommandHighlightShader : public QSGSimpleMaterialShader<TSpriteDrawCommandHighlightShaderState>
{
public:
    static const char* const VERTEX_SHADER_PATH;
    static const char* const FRAGMENT_SHADER_PATH;

    TSpriteDrawCommandHighlightShader();

    // A new material of this shader with a zeroed state and blending on.
    static THighlightMaterial* createMaterial();

    QList<QByteArray> attributes() const override;
    // Writes the colour and rectangle uniforms only when they changed since the previous state;
    // binds the texture for every draw.
    void updateState(const TSpriteDrawCommandHighlightShaderState* pNewState,
                     const TSpriteDrawCommandHighlightShaderState* pOldState) override;
    void resolveUniforms() override;

    // Whether this shader lays the highlight over its sprites; false when it found no sources.
    bool drawsHighlight() const { return m_drawsHighlight; }

protected:
    const char* vertexShader() const override;
    const char* fragmentShader() const override;

private:
    static QSGMaterialShader* createShader();

    bool m_drawsHighlight = false;

    int m_highlightColorLocation = -1;
    int m_positionAndSizeLocation = -1;
};

// The fuzzy equality of drawn coordinates: |a - b| * 10^12 <= min(|a|, |b|).
// Inline: it runs for every sprite of every frame.
inline bool isSameRectangle(const QRectF& first, const QRectF& second)
{
    return qFuzzyCompare(first.x(), second.x()) && qFuzzyCompare(first.y(), second.y())
        && qFuzzyCompare(first.width(), second.width()) && qFuzzyCompare(first.height(), second.height());
}

}  // namespace marok::qmlcomponents
