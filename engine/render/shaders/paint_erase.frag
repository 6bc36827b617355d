#version 300 es
// An eraser stamp: with the blend factors zero and one minus source alpha (in colour and alpha)
// the target keeps target x (1 - stamp alpha), the stamp alpha being the brush's alpha x the
// colour's alpha.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  fragColor = vec4(0.0, 0.0, 0.0, texture(_MainTex, vTexCoord).a * _Color.a);
}
