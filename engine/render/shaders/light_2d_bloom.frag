#version 300 es
// The bloom chain's three passes, chosen by "_BloomPass": 0 the prefilter (a box-down sample
// keeping what lies above the threshold, with a soft knee), 1 a box-down sample, 2 a box-up
// sample. "_Filter" holds (threshold, threshold - knee, 2 knee, 0.25 / knee).
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Filter;
uniform float _BloomIntensity;
uniform float _BloomPass;
out vec4 fragColor;

vec3 Box(float delta) {
  vec4 o = _MainTex_TexelSize.xyxy * vec2(-delta, delta).xxyy;
  return 0.25 * (texture(_MainTex, vTexCoord + o.xy).rgb + texture(_MainTex, vTexCoord + o.zy).rgb +
                 texture(_MainTex, vTexCoord + o.xw).rgb + texture(_MainTex, vTexCoord + o.zw).rgb);
}

vec3 Prefilter(vec3 c) {
  float brightness = max(c.r, max(c.g, c.b));
  float soft = clamp(brightness - _Filter.y, 0.0, _Filter.z);
  soft = soft * soft * _Filter.w;
  float contribution = max(soft, brightness - _Filter.x) / max(brightness, 0.00001);
  return c * contribution;
}

void main() {
  if (_BloomPass < 0.5) {
    fragColor = vec4(Prefilter(Box(1.0)), 1.0);
  } else if (_BloomPass < 1.5) {
    fragColor = vec4(Box(1.0), 1.0);
  } else {
    fragColor = vec4(Box(0.5), 1.0);
  }
}
