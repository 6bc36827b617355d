#version 300 es
// A placed picture, tinted by the material colour. Inside its drawn square the picture covers
// 1 / tile of each side, "_Offset" in from the edge, and is turned by "_Angle" degrees about the
// square's centre; outside the picture nothing is drawn.
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutoff;
uniform float _Angle;
uniform float _TileX;
uniform float _TileY;
uniform float _OffsetX;
uniform float _OffsetY;
out vec4 fragColor;
void main() {
  float r = radians(_Angle);
  vec2 c = vTexCoord - 0.5;
  vec2 turned = vec2(c.x * cos(r) - c.y * sin(r), c.x * sin(r) + c.y * cos(r)) + 0.5;
  vec2 uv = turned * vec2(_TileX, _TileY) - vec2(_OffsetX, _OffsetY);
  if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) discard;
  vec4 picture = texture(_MainTex, uv) * _Color;
  float a = picture.a * _Alpha;
  if (a < _Cutoff || a <= 0.0) discard;
  fragColor = vec4(picture.rgb, a);
}
