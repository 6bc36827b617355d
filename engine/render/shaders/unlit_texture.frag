#version 300 es
// The main texture as it is, its offset and scale from "_MainTex_ST" (scale in xy, offset in zw).
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vTexCoord * _MainTex_ST.xy + _MainTex_ST.zw) * vColor;
}
