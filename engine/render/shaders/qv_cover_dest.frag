#version 300 es
// Covers what is under it with one colour: a drawing board's clear.
precision mediump float;
out vec4 fragColor;
uniform vec4 _Color;
void main() {
  fragColor = _Color;
}
