#version 300 es
// The canvas: its main texture with "_TempTex" (the strokes since the last commit) over it by the
// temp's alpha. "_BlendSrc" and "_BlendDst" blend the result over the target (1 and 0 replace).
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform sampler2D _TempTex;
out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vTexCoord);
  vec4 t = texture(_TempTex, vTexCoord);
  fragColor = vec4(mix(c.rgb, t.rgb, t.a), t.a + c.a * (1.0 - t.a)) * vColor;
}
