#version 300 es
// A doll's face and body: the skin colour as the part-picture program gives it, with its
// saturation adjusted, and the flush of a mood rising from "_OffsetY" to the top of the picture.
// Each property's meaning is in sprite_lit_hsl_pure2.json.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ResultColor;
uniform vec4 _MixColor;
uniform float _HSVRangeMin;
uniform float _HSVRangeMax;
uniform float _OffsetY;
uniform float _SaturationParm;
uniform float _PremultiplyAlpha;
out vec4 fragColor;

vec3 Skin(vec3 rgb) {
  float hi = max(rgb.r, max(rgb.g, rgb.b));
  float lo = min(rgb.r, min(rgb.g, rgb.b));
  float lightness = 0.5 * (hi + lo);
  if (_ResultColor.a <= 0.0 || lightness < _HSVRangeMin || lightness > _HSVRangeMax) return rgb;
  float targetLight = 0.5 * (max(_ResultColor.r, max(_ResultColor.g, _ResultColor.b)) +
                             min(_ResultColor.r, min(_ResultColor.g, _ResultColor.b)));
  vec3 grey = vec3(targetLight);
  vec3 target = clamp(grey + (_ResultColor.rgb - grey) * (1.0 + clamp(_SaturationParm, -1.0, 1.0)), 0.0, 1.0);
  vec3 shifted = clamp(target + vec3(lightness - targetLight), 0.0, 1.0);
  return mix(rgb, shifted, _ResultColor.a);
}

void main() {
  vec4 c = texture(_MainTex, vTexCoord) * vColor * _Color;
  c.rgb = Skin(c.rgb);
  float span = max(1.0 - _OffsetY, 0.001);
  float flush = (1.0 - _MixColor.a) * clamp((vTexCoord.y - _OffsetY) / span, 0.0, 1.0) * 0.5;
  c.rgb = mix(c.rgb, _MixColor.rgb, flush);
  if (_PremultiplyAlpha > 0.5) c.rgb *= c.a;
  fragColor = c;
}
