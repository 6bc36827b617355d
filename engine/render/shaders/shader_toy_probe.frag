#version 300 es
// A shader-toy pass that shows what it was given, for checking a toy's wiring by its pixels:
// red is "iFrame" / 255, green what "iChannel0" holds in green plus 16 / 255 (a pass that reads
// itself counts its renders up), blue what "iChannel1" holds in green.
precision highp float;
in vec2 vTexCoord;
uniform sampler2D iChannel0;
uniform sampler2D iChannel1;
uniform float iFrame;
out vec4 fragColor;
void main() {
  fragColor = vec4(iFrame / 255.0, texture(iChannel0, vTexCoord).g + 16.0 / 255.0, texture(iChannel1, vTexCoord).g, 1.0);
}
