#version 300 es
// The falling snow's flakes: round flakes on fixed columns drift down with "iFrame"; the pass
// reads its own last output ("iChannel0") and keeps a fading trail of it.
precision highp float;
in vec2 vTexCoord;
uniform sampler2D iChannel0;
uniform vec4 iResolution;
uniform float iFrame;
out vec4 fragColor;
float hash(float n) { return fract(sin(n) * 43758.5453); }
void main() {
  vec2 p = vTexCoord * iResolution.xy;
  float flakes = 0.0;
  for (int i = 0; i < 24; ++i) {
    float fi = float(i);
    float x = hash(fi * 1.7 + 0.3) * iResolution.x;
    float speed = 0.6 + hash(fi * 3.1) * 0.8;
    float y = iResolution.y - mod(hash(fi * 5.3) * iResolution.y + iFrame * speed, iResolution.y + 8.0) + 4.0;
    float r = 1.5 + hash(fi * 7.9) * 2.0;
    flakes += 1.0 - smoothstep(r - 1.0, r, distance(p, vec2(x, y)));
  }
  vec4 last = texture(iChannel0, vTexCoord);
  fragColor = vec4(max(vec3(clamp(flakes, 0.0, 1.0)), last.rgb * 0.6), 1.0);
}
