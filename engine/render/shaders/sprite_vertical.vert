#version 300 es
// The 2D vertex stage of the hair roll: as sprite.vert, and the picture's own texture coordinates
// are the gradient frame, so a dye runs from the picture's bottom to its top.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vTexCoord;
out vec4 vColor;
out vec2 vGradient;
void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  vTexCoord = aTexCoord;
  vColor = aColor;
  vGradient = aTexCoord;
}
