#version 300 es
// The wash basin's water: an oval of "baseColor" with a light rim, and while a bath bomb dissolves
// a soft swirl of "splatColor" around the bomb ("iMouse", in a 0..200 square over the water).
precision mediump float;
in vec2 vTexCoord;
uniform vec4 baseColor;
uniform vec4 splatColor;
uniform vec4 iMouse;
out vec4 fragColor;
void main() {
  vec2 p = vTexCoord * 2.0 - 1.0;
  float r = dot(p, p);
  if (r > 1.0) discard;
  vec3 water = mix(baseColor.rgb, vec3(1.0), smoothstep(0.75, 1.0, r) * 0.35);
  if (iMouse.z > 0.0) {
    vec2 at = iMouse.xy / 200.0;
    float d = distance(vTexCoord, at);
    float swirl = exp(-d * d * 40.0) * (0.6 + 0.4 * sin(atan(vTexCoord.y - at.y, vTexCoord.x - at.x) * 3.0 + d * 30.0));
    water = mix(water, splatColor.rgb, clamp(swirl, 0.0, 1.0));
  }
  fragColor = vec4(water, 1.0);
}
