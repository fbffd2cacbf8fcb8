// A highlighted world-map sprite: the highlight colour laid over the sprite's visible pixels by
// the colour's alpha (the pulse), times the inherited opacity. Texels are premultiplied.
uniform sampler2D spriteTexture;
uniform lowp float qt_Opacity;
uniform lowp vec4 highlightColor;
uniform highp vec4 positionAndSize;
varying highp vec2 vTexCoord;

void main()
{
    lowp vec4 texel = texture2D(spriteTexture, vTexCoord);
    lowp vec3 colour = mix(texel.rgb, highlightColor.rgb * texel.a, highlightColor.a);
    gl_FragColor = vec4(colour, texel.a) * qt_Opacity;
}
