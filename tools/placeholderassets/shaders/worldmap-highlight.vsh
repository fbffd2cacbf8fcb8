// A highlighted world-map sprite: places the vertex and hands the texture coordinate on.
attribute highp vec4 aVertex;
attribute highp vec2 aTexCoord;
uniform highp mat4 qt_Matrix;
uniform lowp vec4 highlightColor;
uniform highp vec4 positionAndSize;
varying highp vec2 vTexCoord;

void main()
{
    vTexCoord = aTexCoord;
    gl_Position = qt_Matrix * aVertex;
}
