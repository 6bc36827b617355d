#version 300 es
// Shows a shader toy's image pass ("iChannel0") on a mesh.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D iChannel0;
out vec4 fragColor;
void main() {
  fragColor = texture(iChannel0, vTexCoord) * vColor;
}
