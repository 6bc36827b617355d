#version 300 es
// The finished picture of a canvas: the line art laid over the paint inside the mask's regions
// (alpha above 0.1), over clear outside them.
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _LineTex;
uniform vec4 _LineTex_TexelSize;
out vec4 fragColor;
void main() {
  vec4 base = texture(_MaskTex, vTexCoord).a > 0.1 ? texture(_MainTex, vTexCoord) : vec4(0.0);
  vec4 line = _LineTex_TexelSize.z > 0.0 ? texture(_LineTex, vTexCoord) : vec4(0.0);
  fragColor = vec4(line.rgb * line.a + base.rgb * (1.0 - line.a), line.a + base.a * (1.0 - line.a));
}
