#version 300 es
// A stroke stamp: the brush texture tinted by the colour, blended over the target by its alpha.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vTexCoord) * _Color;
}
