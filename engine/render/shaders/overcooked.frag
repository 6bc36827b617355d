#version 300 es
// A food on the grill: the main texture, tinted, browns towards "_CookColor" as "_Progress0"
// goes from 0 to 1 and then burns towards "_BurnColor" as "_Progress1" does; the picture's
// shading is kept by multiplying with its brightness.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Progress0;
uniform float _Progress1;
uniform vec4 _CookColor;
uniform vec4 _BurnColor;
out vec4 fragColor;

void main() {
  vec4 c = texture(_MainTex, vTexCoord) * vColor * _Color;
  float shade = clamp(dot(c.rgb, vec3(0.299, 0.587, 0.114)) * 1.6, 0.0, 1.0);
  vec3 browned = mix(c.rgb, _CookColor.rgb * shade, clamp(_Progress0, 0.0, 1.0) * 0.85);
  vec3 burnt = mix(browned, _BurnColor.rgb * (0.6 + 0.4 * shade), clamp(_Progress1, 0.0, 1.0) * 0.9);
  fragColor = vec4(burnt, c.a);
}
