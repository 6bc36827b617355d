#version 300 es
// A sprite or skeleton slot with its colours shifted (the cooked look of fish and insects): the
// main texture tinted by the vertex colour and "_Color", its hue turned by "_Hue" degrees, its
// saturation scaled by "_Saturation" and its brightness (value) by "_Brightness".
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Hue;
uniform float _Saturation;
uniform float _Brightness;
out vec4 fragColor;

vec3 ToHsv(vec3 c) {
  float hi = max(c.r, max(c.g, c.b));
  float lo = min(c.r, min(c.g, c.b));
  float d = hi - lo;
  float h = 0.0;
  if (d > 0.0) {
    if (hi == c.r) h = mod((c.g - c.b) / d, 6.0);
    else if (hi == c.g) h = (c.b - c.r) / d + 2.0;
    else h = (c.r - c.g) / d + 4.0;
  }
  return vec3(h / 6.0, hi > 0.0 ? d / hi : 0.0, hi);
}

vec3 ToRgb(vec3 hsv) {
  vec3 k = mod(vec3(5.0, 3.0, 1.0) + hsv.x * 6.0, 6.0);
  return hsv.z - hsv.z * hsv.y * clamp(min(k, 4.0 - k), 0.0, 1.0);
}

void main() {
  vec4 c = texture(_MainTex, vTexCoord) * vColor * _Color;
  vec3 hsv = ToHsv(c.rgb);
  hsv.x = fract(hsv.x + _Hue / 360.0);
  hsv.y = clamp(hsv.y * _Saturation, 0.0, 1.0);
  hsv.z = clamp(hsv.z * _Brightness, 0.0, 1.0);
  fragColor = vec4(ToRgb(hsv), c.a);
}
