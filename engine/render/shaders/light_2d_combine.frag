#version 300 es
// The light factor of every pixel: the global light colour plus the light buffer's glow scaled
// by the light intensity. The combine material blends it over the picture as a multiplier (its
// source factor is the destination colour), so a white global colour and no light leave the
// picture as it was, a dark one dims it, and the lights brighten their areas again.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform vec4 _GlobalColor;
uniform float _LightIntensity;
out vec4 fragColor;
void main() {
  vec3 light = texture(_MainTex, vTexCoord).rgb * _LightIntensity;
  fragColor = vec4(min(_GlobalColor.rgb + light, vec3(1.0)), 1.0);
}
