#version 300 es
// A stamp that reveals the source picture where it lies on the canvas: the stamp rectangle
// "_Rect" (canvas pixels, y down) places each fragment on the canvas of size "_Canvas".zw, and
// "_SourceTexSize".xy is the part of the picture the canvas covers. The stamp gives the alpha.
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform sampler2D _SourceTex;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutoff;
uniform vec4 _SourceTexSize;
uniform vec4 _Rect;
uniform vec4 _Canvas;
out vec4 fragColor;
void main() {
  float a = texture(_MainTex, vTexCoord).a * _Color.a * _Alpha;
  if (a < _Cutoff || a <= 0.0) discard;
  vec2 pixel = vec2(_Rect.x + vTexCoord.x * _Rect.z, _Rect.y + (1.0 - vTexCoord.y) * _Rect.w);
  vec2 uv = vec2(pixel.x / max(_Canvas.z, 1.0), 1.0 - pixel.y / max(_Canvas.w, 1.0)) * _SourceTexSize.xy;
  vec4 source = texture(_SourceTex, uv);
  fragColor = vec4(source.rgb * _Color.rgb, a * source.a);
}
