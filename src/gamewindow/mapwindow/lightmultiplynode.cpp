#include "gamewindow/mapwindow/lightmultiplynode.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGMaterialShader>

#include <algorithm>

namespace marok::worldmap {

namespace {

// A corner of a cell between four pixel centres: the bilinear blend a + (b - a) u + (c - a) v +
// (a - b - c + d) u v of the corner colours a (top left), b, c and d (bottom right) is a plane plus
// the cell's curve factor times u v, and as the factor is the same all over the cell, it is
// interpolated as (factor times u) with v: both are planes, which the rasteriser interpolates.
struct TLightVertex
{
    float x;
    float y;
    float planeRed;
    float planeGreen;
    float planeBlue;
    float curveAcrossRed;
    float curveAcrossGreen;
    float curveAcrossBlue;
    float down;
};

const QSGGeometry::AttributeSet& lightVertexAttributes()
{
    static const QSGGeometry::Attribute ATTRIBUTES[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 3, QSGGeometry::FloatType, QSGGeometry::ColorAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 3, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(3, 1, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
    };
    static const QSGGeometry::AttributeSet SET = {4, sizeof(TLightVertex), ATTRIBUTES};
    return SET;
}

struct TColour
{
    float red;
    float green;
    float blue;
};

TColour colourAt(const QImage& picture, int column, int row)
{
    const QRgb pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(row))[column];
    return {float(qRed(pixel)) / 255.0f, float(qGreen(pixel)) / 255.0f, float(qBlue(pixel)) / 255.0f};
}

// The six vertices (two triangles) of the cell from (x0, y0) to (x1, y1) with its corner colours.
TLightVertex* writeCell(TLightVertex* pOut, float x0, float y0, float x1, float y1, const TColour& a, const TColour& b,
                        const TColour& c, const TColour& d)
{
    const TColour curve = {a.red - b.red - c.red + d.red, a.green - b.green - c.green + d.green,
                           a.blue - b.blue - c.blue + d.blue};
    const TColour farPlane = {b.red + c.red - a.red, b.green + c.green - a.green, b.blue + c.blue - a.blue};
    const auto corner = [&curve](float x, float y, const TColour& plane, float across, float down) {
        return TLightVertex{
            x,   y, plane.red, plane.green, plane.blue, curve.red * across, curve.green * across, curve.blue * across,
            down};
    };
    const TLightVertex topLeft = corner(x0, y0, a, 0.0f, 0.0f);
    const TLightVertex topRight = corner(x1, y0, b, 1.0f, 0.0f);
    const TLightVertex bottomLeft = corner(x0, y1, c, 0.0f, 1.0f);
    const TLightVertex bottomRight = corner(x1, y1, farPlane, 1.0f, 1.0f);
    for (const TLightVertex& vertex : {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft})
        *pOut++ = vertex;
    return pOut;
}

// Smooth, the cells lie between pixel centres, and a half cell along each edge repeats the edge
// pixels, as a texture clamped to its edges does: the edges of cell `index` of `count`.
float cellEdge(int index, int count)
{
    if (index <= 0)
        return 0.0f;
    if (index > count)
        return float(count);
    return float(index) - 0.5f;
}

void writePicture(QSGGeometry& geometry, const QImage& picture, bool smooth)
{
    const int width = picture.width();
    const int height = picture.height();
    constexpr int VERTICES_A_CELL = 6;
    const int columns = smooth ? width + 1 : width;
    const int rows = smooth ? height + 1 : height;
    geometry.allocate(columns * rows * VERTICES_A_CELL);
    auto* pOut = static_cast<TLightVertex*>(geometry.vertexData());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!smooth) {
                const TColour colour = colourAt(picture, column, row);
                pOut = writeCell(pOut, float(column), float(row), float(column + 1), float(row + 1), colour, colour,
                                 colour, colour);
                continue;
            }
            const int left = std::clamp(column - 1, 0, width - 1);
            const int right = std::clamp(column, 0, width - 1);
            const int top = std::clamp(row - 1, 0, height - 1);
            const int bottom = std::clamp(row, 0, height - 1);
            pOut = writeCell(pOut, cellEdge(column, width), cellEdge(row, height), cellEdge(column + 1, width),
                             cellEdge(row + 1, height), colourAt(picture, left, top), colourAt(picture, right, top),
                             colourAt(picture, left, bottom), colourAt(picture, right, bottom));
        }
    }
}

bool isWhite(const QImage& picture)
{
    for (int row = 0; row < picture.height(); ++row) {
        const auto* pLine = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        if (!std::all_of(pLine, pLine + picture.width(), [](QRgb pixel) { return pixel == 0xffffffffu; }))
            return false;
    }
    return true;
}

bool isGrey(const QImage& picture)
{
    for (int row = 0; row < picture.height(); ++row) {
        const auto* pLine = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        if (!std::all_of(pLine, pLine + picture.width(),
                         [](QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel); }))
            return false;
    }
    return true;
}

// Each value the rasteriser interpolates costs at every pixel of the map: a grey light (the
// daylight and its clouds) needs one channel of the three.
class TLightMultiplyShader : public QSGMaterialShader
{
public:
    explicit TLightMultiplyShader(bool grey)
        : m_grey(grey)
    {
    }

    const char* vertexShader() const override
    {
        if (m_grey)
            return "attribute highp vec4 qt_VertexPosition;\n"
                   "attribute highp vec3 lightPlane;\n"
                   "attribute highp vec3 lightCurveAcross;\n"
                   "attribute highp float cellDown;\n"
                   "uniform highp mat4 qt_Matrix;\n"
                   "varying highp vec3 light;\n"
                   "void main() {\n"
                   "    light = vec3(lightPlane.r, lightCurveAcross.r, cellDown);\n"
                   "    gl_Position = qt_Matrix * qt_VertexPosition;\n"
                   "}\n";
        return "attribute highp vec4 qt_VertexPosition;\n"
               "attribute highp vec3 lightPlane;\n"
               "attribute highp vec3 lightCurveAcross;\n"
               "attribute highp float cellDown;\n"
               "uniform highp mat4 qt_Matrix;\n"
               "varying highp vec3 plane;\n"
               "varying highp vec3 curveAcross;\n"
               "varying highp float down;\n"
               "void main() {\n"
               "    plane = lightPlane;\n"
               "    curveAcross = lightCurveAcross;\n"
               "    down = cellDown;\n"
               "    gl_Position = qt_Matrix * qt_VertexPosition;\n"
               "}\n";
    }

    const char* fragmentShader() const override
    {
        // Alpha one: the blending keeps the frame buffer's own.
        if (m_grey)
            return "varying highp vec3 light;\n"
                   "uniform lowp float opacity;\n"
                   "void main() {\n"
                   "    lowp float lit = light.x + light.y * light.z;\n"
                   "    gl_FragColor = vec4(vec3(mix(1.0, lit, opacity)), 1.0);\n"
                   "}\n";
        return "varying highp vec3 plane;\n"
               "varying highp vec3 curveAcross;\n"
               "varying highp float down;\n"
               "uniform lowp float opacity;\n"
               "void main() {\n"
               "    lowp vec3 lit = plane + curveAcross * down;\n"
               "    gl_FragColor = vec4(mix(vec3(1.0), lit, opacity), 1.0);\n"
               "}\n";
    }

    const char* const* attributeNames() const override
    {
        static const char* const NAMES[] = {"qt_VertexPosition", "lightPlane", "lightCurveAcross", "cellDown", nullptr};
        return NAMES;
    }

    // The renderer blends premultiplied colours over the frame buffer; this shader's pixels
    // multiply it instead, and the next shader gets the renderer's blending back.
    void activate() override { QOpenGLContext::currentContext()->functions()->glBlendFunc(GL_DST_COLOR, GL_ZERO); }
    void deactivate() override
    {
        QOpenGLContext::currentContext()->functions()->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void updateState(const RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        if (state.isMatrixDirty())
            program()->setUniformValue(m_matrixLocation, state.combinedMatrix());
        if (state.isOpacityDirty())
            program()->setUniformValue(m_opacityLocation, state.opacity());
    }

protected:
    void initialize() override
    {
        m_matrixLocation = program()->uniformLocation("qt_Matrix");
        m_opacityLocation = program()->uniformLocation("opacity");
    }

private:
    bool m_grey;
    int m_matrixLocation = -1;
    int m_opacityLocation = -1;
};

}  // namespace

TLightMultiplyMaterial::TLightMultiplyMaterial(bool grey)
    : m_grey(grey)
{
    // Blended, so that the renderer draws it after and over what lies below it.
    setFlag(Blending, true);
}

QSGMaterialType* TLightMultiplyMaterial::type() const
{
    static QSGMaterialType greyType;
    static QSGMaterialType colourType;
    return m_grey ? &greyType : &colourType;
}

QSGMaterialShader* TLightMultiplyMaterial::createShader() const
{
    return new TLightMultiplyShader(m_grey);
}

int TLightMultiplyMaterial::compare(const QSGMaterial*) const
{
    // Everything a node draws is in its vertices.
    return 0;
}

TLightMultiplyNode::TLightMultiplyNode()
    : m_geometry(lightVertexAttributes(), 0)
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_geometry);
    setMaterial(&m_colourMaterial);
}

TLightMultiplyNode::~TLightMultiplyNode() = default;

void TLightMultiplyNode::setPicture(const QImage& picture, bool smooth)
{
    if (picture.isNull() || isWhite(picture))
        m_geometry.allocate(0);
    else
        writePicture(m_geometry, picture, smooth);
    markDirty(DirtyGeometry);
    QSGMaterial* pMaterial = isGrey(picture) ? &m_greyMaterial : &m_colourMaterial;
    if (pMaterial != material()) {
        setMaterial(pMaterial);
        markDirty(DirtyMaterial);
    }
}

}  // namespace marok::worldmap
