#version 300 es
// A brush stamp: the material colour at the stamp's alpha a (the stamp picture's alpha times the
// colour's and "_Alpha"), blended by the material's "_BlendSrc" and "_BlendDst". "_FactorA" 0
// erases: the colour is none, so the target becomes T x (1 - a). "_IsPaster" 1 keeps the
// picture's own colours. Alphas below "_Cutoff" leave the target as it is.
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutoff;
uniform float _FactorA;
uniform float _IsPaster;
out vec4 fragColor;
void main() {
  vec4 stamp = texture(_MainTex, vTexCoord);
  float a = stamp.a * _Color.a * _Alpha;
  if (a < _Cutoff || a <= 0.0) discard;
  vec3 color = _IsPaster > 0.5 ? stamp.rgb : _Color.rgb;
  fragColor = vec4(color * _FactorA, a);
}
