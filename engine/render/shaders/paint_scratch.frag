#version 300 es
// The strokes' colour: "_ScratchTex" tinted by "_BrushColor" wherever "_DrawTex" holds stroke
// coverage (its alpha), clear elsewhere.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _ScratchTex;
uniform sampler2D _DrawTex;
uniform vec4 _BrushColor;
out vec4 fragColor;
void main() {
  vec4 c = texture(_ScratchTex, vTexCoord) * _BrushColor;
  fragColor = vec4(c.rgb, c.a * texture(_DrawTex, vTexCoord).a);
}
