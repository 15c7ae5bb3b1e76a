#version 440
// Places the spotlight's shaded square and hands the fragment shader its position in the square (0..1).
layout(location = 0) in vec4 qt_VertexPosition;
layout(location = 1) in vec2 qt_VertexTexCoord;
layout(location = 0) out vec2 qt_TexCoord0;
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
    qt_TexCoord0 = qt_VertexTexCoord;
    gl_Position = ubuf.qt_Matrix * qt_VertexPosition;
}
