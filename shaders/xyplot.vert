#version 440

layout(location = 0) in vec2 position;
// The colour word 0xRRGGBBAA as four normalised bytes in memory order: alpha, blue,
// green, red. Read as bytes because GLSL 100 es and 120 have no integer attributes.
layout(location = 1) in vec4 colorBytes;

layout(location = 0) out vec4 v_color;

layout(std140, binding = 0) uniform buf {
    float xStart;
    float xEnd;
    float valueLow;
    float valueHigh;
    float mode; // 0: lines, 1: points
};

void main()
{
    v_color = colorBytes.wzyx;
    gl_Position = vec4((position.x - xStart) / (xEnd - xStart) * 2.0 - 1.0,
                       (position.y - valueLow) / (valueHigh - valueLow) * 2.0 - 1.0,
                       0.0, 1.0);
    if (mode > 0.5)
        gl_PointSize = 6.0;
}
