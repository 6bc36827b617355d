#version 300 es
// The 2D vertex stage of the hair dye: as sprite.vert, and the mesh's texture-coordinate channel 7
// (each vertex's place in the frame of its whole hair style) passes through as the gradient frame.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aGradient;
uniform mat4 uMatrix;
out vec2 vTexCoord;
out vec4 vColor;
out vec2 vGradient;
void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  vTexCoord = aTexCoord;
  vColor = aColor;
  vGradient = aGradient;
}
