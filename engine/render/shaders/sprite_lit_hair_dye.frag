#version 300 es
// Hair dye: the hair takes a colour that runs from "_GradientA" to "_GradientB" across its
// gradient frame (the whole hair style for hair, the picture for the hair roll), keeping its own
// shading. Each property's meaning is in sprite_lit_hair_dye.json.
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
in vec2 vGradient;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _HSVRange;
uniform float _Boost;
uniform float _Hue;
uniform float _Saturation;
uniform float _Brightness;
uniform float _GradientA;
uniform float _GradientB;
uniform float _Offset;
uniform float _Width;
uniform float _Slope;
uniform float _PremultiplyAlpha;
out vec4 fragColor;

// A colour written as the integer 0xRRGGBB.
vec3 Unpack(float rgb) {
  float v = max(floor(rgb + 0.5), 0.0);
  return vec3(floor(v / 65536.0), mod(floor(v / 256.0), 256.0), mod(v, 256.0)) / 255.0;
}

// Turns a colour's hue by some degrees about the grey axis.
vec3 TurnHue(vec3 rgb, float degrees) {
  const vec3 k = vec3(0.57735027);
  float a = radians(degrees);
  float c = cos(a);
  return rgb * c + cross(k, rgb) * sin(a) + k * dot(k, rgb) * (1.0 - c);
}

void main() {
  vec4 c = texture(_MainTex, vTexCoord) * vColor * _Color;
  const vec3 luma = vec3(0.299, 0.587, 0.114);
  float along = vGradient.y + _Slope * (vGradient.x - 0.5);
  float t = clamp((along - _Offset) / max(_Width, 0.001) + 0.5, 0.0, 1.0);
  vec3 dye = TurnHue(mix(Unpack(_GradientA), Unpack(_GradientB), t), _Hue);
  dye = mix(vec3(dot(dye, luma)), dye, _Saturation) * _Brightness;
  float shade = 1.0 + (dot(c.rgb, luma) - 0.5) * _Boost;
  c.rgb = mix(c.rgb, clamp(dye * shade, 0.0, 1.0), clamp(_HSVRange, 0.0, 1.0));
  if (_PremultiplyAlpha > 0.5) c.rgb *= c.a;
  fragColor = c;
}
