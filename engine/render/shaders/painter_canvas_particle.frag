#version 300 es
// A painted canvas: the paint texture tinted by "_Color", with the sparkle picture lit where the
// particle mask is red. "_ParticleLight" sets how bright the sparkles are; "_ParticlePhase" and
// "_ParticleFrequency" shift the sparkle picture's brightness along the canvas.
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform sampler2D _ParticleMaskTex;
uniform sampler2D _ParticleTex;
uniform vec4 _ParticleTex_TexelSize;
uniform vec4 _ParticleTexScale;
uniform float _ParticlePhase;
uniform float _ParticleFrequency;
uniform float _ParticleLight;
out vec4 fragColor;
void main() {
  vec4 paint = texture(_MainTex, vTexCoord) * _Color * vColor;
  if (_ParticleTex_TexelSize.z > 0.0) {
    float mask = texture(_ParticleMaskTex, vTexCoord).r;
    vec4 sparkle = texture(_ParticleTex, fract(vTexCoord * _ParticleTexScale.xy));
    float wave = 0.5 + 0.5 * sin(_ParticlePhase + _ParticleFrequency * (vTexCoord.x + vTexCoord.y));
    paint.rgb += mask * sparkle.rgb * sparkle.a * _ParticleLight * wave;
  }
  fragColor = paint;
}
