#version 300 es
// The light buffer with the bloomed glow added over it at the bloom intensity.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
out vec4 fragColor;
void main() {
  vec4 light = texture(_MainTex, vTexCoord);
  vec3 bloom = texture(_BloomTex, vTexCoord).rgb * _BloomIntensity;
  fragColor = vec4(light.rgb + bloom, 1.0);
}
