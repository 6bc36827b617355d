#version 300 es
// A 2D light's shape: its picture tinted by the light's colour, premultiplied by the light's
// alpha, so that lights drawn one over the other with additive blending add their glow.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vTexCoord) * vColor * _Color;
  fragColor = vec4(c.rgb * c.a, c.a);
}
