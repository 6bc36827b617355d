#version 300 es
// The main texture, tinted by the renderer's colour and the material's "_Color". The level of a
// mipmapped picture is chosen half a level sharper: a picture shrunk by less than half still
// reads its own pixels (linear filtering covers that), and only smaller ones read smaller levels.
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vTexCoord, -0.5) * vColor * _Color;
}
