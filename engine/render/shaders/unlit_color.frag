#version 300 es
// One flat colour, the material's "_Color"; the texture and the tint are not read.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  fragColor = _Color;
}
