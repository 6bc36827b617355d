#version 300 es
// The vertex stage every 2D program shares: positions arrive in world (or canvas) space and the
// batch's matrix takes them to clip space; texture coordinates and the tint pass through.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  vTexCoord = aTexCoord;
  vColor = aColor;
}
