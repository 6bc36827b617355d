#version 300 es
// A sprite mask's shape: pixels at least as opaque as the mask's alpha cutoff (carried in the
// vertex alpha, so that masks of different cutoffs share a batch) reach the stencil buffer.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vTexCoord);
  if (c.a < vColor.a) discard;
  fragColor = c;
}
