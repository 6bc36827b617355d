#version 300 es
// A drink in a cup or a bottle: the main texture's alpha is the inside of the vessel, filled from
// the bottom up to "_Progress" (0 empty, 1 at the top of the picture). The body of the drink takes
// "_Color1"; a band below the surface takes "_Color0", saturated by "_TopSaturate" and as tall as
// a tenth of "_UpSize" plus a little. The surface is turned by "_Angle" degrees about the middle
// of the picture, so a tilted vessel keeps its drink level.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Progress;
uniform vec4 _Color1;
uniform vec4 _Color0;
uniform float _Angle;
uniform float _TopSaturate;
uniform float _UpSize;
out vec4 fragColor;

void main() {
  vec4 shape = texture(_MainTex, vTexCoord) * vColor * _Color;
  float slope = tan(clamp(radians(_Angle), -1.2, 1.2));
  float surface = _Progress + slope * (vTexCoord.x - 0.5);
  float band = 0.03 + 0.1 * max(_UpSize, 0.0);
  float height = vTexCoord.y;
  if (_Progress <= 0.0 || height > surface) discard;
  vec4 drink = _Color1;
  if (height > surface - band) {
    float grey = dot(_Color0.rgb, vec3(0.299, 0.587, 0.114));
    drink = vec4(clamp(mix(vec3(grey), _Color0.rgb, 1.0 + _TopSaturate), 0.0, 1.0), _Color0.a);
  }
  fragColor = vec4(drink.rgb * shape.rgb, drink.a * shape.a);
}
