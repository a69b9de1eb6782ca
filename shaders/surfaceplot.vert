#version 440

// A grid point in normalised grid coordinates and the colour of its height.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 inColor;

layout(location = 0) out vec4 v_color;

layout(std140, binding = 0) uniform buf {
    mat4 mvp;
};

void main()
{
    v_color = inColor;
    gl_Position = mvp * vec4(position, 1.0);
}
