#version 300 es
// Pass 1 of the 2D light bloom: a box-down sample, the mean of four texels a texel around.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
out vec4 fragColor;

vec3 Box(float delta) {
  vec4 o = _MainTex_TexelSize.xyxy * vec2(-delta, delta).xxyy;
  return 0.25 * (texture(_MainTex, vTexCoord + o.xy).rgb + texture(_MainTex, vTexCoord + o.zy).rgb +
                 texture(_MainTex, vTexCoord + o.xw).rgb + texture(_MainTex, vTexCoord + o.zw).rgb);
}

void main() {
  fragColor = vec4(Box(1.0), 1.0);
}
