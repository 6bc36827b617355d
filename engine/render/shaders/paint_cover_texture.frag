#version 300 es
// Lays the main texture, tinted by the colour, over the whole target, replacing it.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vTexCoord) * _Color;
}
