#version 300 es
// A brush stamp that never lightens the picture's coverage: the colour is the stamp colour at
// the stamp's alpha a (the stamp picture's alpha times the colour's) over the target, blended by
// "_BlendSrc" and "_BlendDst" (source alpha, one minus source alpha), and the alpha written is
// a x "_FactorA", kept only where it is above the target's ("_BlendOpAlpha" max).
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _FactorA;
out vec4 fragColor;
void main() {
  vec4 stamp = texture(_MainTex, vTexCoord);
  float a = stamp.a * _Color.a;
  if (a <= 0.0) discard;
  fragColor = vec4(_Color.rgb, a * _FactorA);
}
