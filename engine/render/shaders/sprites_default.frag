#version 300 es
// The main texture, tinted by the renderer's colour and the material's "_Color".
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vTexCoord) * vColor * _Color;
}
