#version 440
// Darkens the layer except a circle round the cursor with a soft edge that reaches full darkness at radius.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 center;
    vec2 itemSize;
    float radius;
    float edgeBlur;
    float darkness;
    float activeAmount;
} ubuf;

void main()
{
    vec2 p = qt_TexCoord0 * ubuf.itemSize;
    float feather = max(0.001, ubuf.edgeBlur);
    float inner = max(0.0, ubuf.radius - feather);
    float e = clamp((distance(p, ubuf.center) - inner) / feather, 0.0, 1.0);
    e = pow(e, 1.12);
    float alpha = clamp(e * ubuf.darkness * ubuf.activeAmount * ubuf.qt_Opacity, 0.0, 1.0);
    // Premultiplied black: only the alpha matters.
    fragColor = vec4(0.0, 0.0, 0.0, alpha);
}
