#version 300 es
// A folding garment: the outline slot draws a solid rim of "_Color"; the texture slot shows the
// garment's picture. "_ShadowTop" and "_ShadowBottom" bound a shadow band across the picture's
// height (v between them darkens), which grows while the garment folds.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _ShadowTop;
uniform float _ShadowBottom;
uniform float _Outline;
out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vTexCoord);
  float band = _ShadowTop > _ShadowBottom ? step(_ShadowBottom, vTexCoord.y) * (1.0 - step(_ShadowTop, vTexCoord.y)) : 0.0;
  vec3 shaded = c.rgb * (1.0 - 0.35 * band);
  vec4 garment = vec4(shaded, c.a) * _Color;
  vec4 rim = vec4(_Color.rgb, _Color.a * step(0.01, c.a));
  fragColor = mix(garment, rim, _Outline) * vColor;
}
