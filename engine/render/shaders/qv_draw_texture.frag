#version 300 es
// A drawing board's brush stamp: the brush's shape (its alpha) in the stroke colour.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  fragColor = vec4(_Color.rgb, _Color.a * texture(_MainTex, vTexCoord).a);
}
