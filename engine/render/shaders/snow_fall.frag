#version 300 es
// The falling snow's flakes: round flakes on fixed columns drift down with "iFrame"; the pass
// reads its own last output ("iChannel0") and keeps a fading trail of it. A flake's rim fades over
// one pixel.
precision highp float;
in vec2 vTexCoord;
uniform sampler2D iChannel0;
uniform vec4 iResolution;
uniform float iFrame;
out vec4 fragColor;
// Each flake's column (a share of the width), speed (pixels a frame), starting height (a share of
// the height) and radius (pixels): fixed numbers, so that no pixel works them out again.
const vec4 kFlakes[24] = vec4[24](
    vec4(0.5352, 0.6000, 0.0000, 1.5000),
    vec4(0.5312, 1.0108, 0.1914, 1.9453),
    vec4(0.1387, 0.6963, 0.6836, 2.0630),
    vec4(0.9648, 1.3824, 0.2812, 3.0938),
    vec4(0.6367, 0.9086, 0.3574, 2.2881),
    vec4(0.1191, 1.1734, 0.2695, 2.1172),
    vec4(0.7734, 1.1812, 0.3848, 2.8770),
    vec4(0.4385, 0.6437, 0.2344, 1.9375),
    vec4(0.6406, 1.3125, 0.3438, 1.8398),
    vec4(0.1265, 0.9547, 0.7969, 3.2969),
    vec4(0.3242, 1.3188, 0.1094, 2.0508),
    vec4(0.4087, 0.8016, 0.3438, 1.7891),
    vec4(0.6367, 0.6266, 0.6719, 3.3477),
    vec4(0.5566, 0.8469, 0.6514, 3.1719),
    vec4(0.2383, 0.7328, 0.6250, 2.4375),
    vec4(0.2949, 1.0750, 0.7578, 1.6406),
    vec4(0.7285, 1.1812, 0.2964, 3.3867),
    vec4(0.9609, 0.7719, 0.9766, 1.9180),
    vec4(0.0996, 0.7078, 0.8398, 2.7617),
    vec4(0.9531, 0.6937, 0.7534, 2.0039),
    vec4(0.5615, 1.0219, 0.3008, 1.7109),
    vec4(0.1992, 1.3969, 0.4727, 2.8086),
    vec4(0.8978, 1.0063, 0.8564, 3.4062),
    vec4(0.7773, 1.3969, 0.4141, 2.2148));
void main() {
  vec2 p = vTexCoord * iResolution.xy;
  float flakes = 0.0;
  for (int i = 0; i < 24; ++i) {
    vec4 flake = kFlakes[i];
    float y = iResolution.y - mod(flake.z * iResolution.y + iFrame * flake.y, iResolution.y + 8.0) + 4.0;
    vec2 d = p - vec2(flake.x * iResolution.x, y);
    flakes += clamp(flake.w - sqrt(dot(d, d)), 0.0, 1.0);
  }
  vec4 last = texture(iChannel0, vTexCoord);
  fragColor = vec4(max(vec3(clamp(flakes, 0.0, 1.0)), last.rgb * 0.6), 1.0);
}
