#version 300 es
// The snow window's picture: a night sky from "baseColor" at the top to a lighter blue, with the
// snow pass ("iChannel0") over it.
precision mediump float;
in vec2 vTexCoord;
uniform sampler2D iChannel0;
uniform vec4 baseColor;
out vec4 fragColor;
void main() {
  vec3 sky = mix(vec3(0.45, 0.62, 0.86), baseColor.rgb, vTexCoord.y);
  float snow = texture(iChannel0, vTexCoord).r;
  fragColor = vec4(mix(sky, vec3(1.0), snow), 1.0);
}
