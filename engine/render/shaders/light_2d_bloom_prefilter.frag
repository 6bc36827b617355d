#version 300 es
// Pass 0 of the 2D light bloom: the prefilter, a box-down sample keeping what lies above the
// threshold with a soft knee. "_Filter" holds (threshold, threshold - knee, 2 knee, 0.25 / knee).
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Filter;
out vec4 fragColor;

vec3 Box(float delta) {
  vec4 o = _MainTex_TexelSize.xyxy * vec2(-delta, delta).xxyy;
  return 0.25 * (texture(_MainTex, vTexCoord + o.xy).rgb + texture(_MainTex, vTexCoord + o.zy).rgb +
                 texture(_MainTex, vTexCoord + o.xw).rgb + texture(_MainTex, vTexCoord + o.zw).rgb);
}

void main() {
  vec3 c = Box(1.0);
  float brightness = max(c.r, max(c.g, c.b));
  float soft = clamp(brightness - _Filter.y, 0.0, _Filter.z);
  soft = soft * soft * _Filter.w;
  float contribution = max(soft, brightness - _Filter.x) / max(brightness, 0.00001);
  fragColor = vec4(c * contribution, 1.0);
}
