#version 300 es
// A doll part picture put into a skeleton slot at run time: the main texture tinted by the vertex
// colour and "_Color". Where "_ResultColor" has alpha, the picture's pixels whose lightness lies in
// [_HSVRangeMin, _HSVRangeMax] take that colour's hue and saturation and keep their own lightness
// (lipstick, skin and hair tints). With "_PremultiplyAlpha" the colour leaves premultiplied, for
// the one / one-minus-source-alpha blend. Stencil and blend factors are render state, read by the
// batcher from the same material.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ResultColor;
uniform float _HSVRangeMin;
uniform float _HSVRangeMax;
uniform float _PremultiplyAlpha;
out vec4 fragColor;

vec3 Tinted(vec3 rgb) {
  float hi = max(rgb.r, max(rgb.g, rgb.b));
  float lo = min(rgb.r, min(rgb.g, rgb.b));
  float lightness = 0.5 * (hi + lo);
  if (_ResultColor.a <= 0.0 || lightness < _HSVRangeMin || lightness > _HSVRangeMax) return rgb;
  float targetLight = 0.5 * (max(_ResultColor.r, max(_ResultColor.g, _ResultColor.b)) +
                             min(_ResultColor.r, min(_ResultColor.g, _ResultColor.b)));
  vec3 shifted = clamp(_ResultColor.rgb + vec3(lightness - targetLight), 0.0, 1.0);
  return mix(rgb, shifted, _ResultColor.a);
}

void main() {
  vec4 c = texture(_MainTex, vTexCoord) * vColor * _Color;
  c.rgb = Tinted(c.rgb);
  if (_PremultiplyAlpha > 0.5) c.rgb *= c.a;
  fragColor = c;
}
