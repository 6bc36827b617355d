#version 300 es
// Writes the scratch copy back into its target where the region mask allows; the other pixels
// are discarded, so the target keeps them. A pixel is in a region where the mask's alpha is above
// 0.1; it matches when each mask channel lies within 0.1 of "_ReferenceColor" (the tolerance
// absorbs filtering and 8-bit rounding; region colours differ by 0.25 in a channel). Modes of
// "_IgnoreReferenceColor": 0 the matching pixels, 1 those in any region, 2 all. Without a mask
// every pixel is written.
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _MaskTex_TexelSize;
uniform vec4 _ReferenceColor;
uniform float _IgnoreReferenceColor;
out vec4 fragColor;
void main() {
  if (_MaskTex_TexelSize.z > 0.0) {
    vec4 m = texture(_MaskTex, vTexCoord);
    bool inRegion = m.a > 0.1;
    bool matching = inRegion && all(lessThanEqual(abs(m - _ReferenceColor), vec4(0.1)));
    int mode = int(_IgnoreReferenceColor + 0.5);
    bool write = mode == 2 || (mode == 1 && inRegion) || (mode == 0 && matching);
    if (!write) discard;
  }
  fragColor = texture(_MainTex, vTexCoord);
}
