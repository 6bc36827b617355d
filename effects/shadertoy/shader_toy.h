#pragma once
// The shader property ids of the shader-toy uniforms, computed once.

struct ShaderToy {
  static int iUVMouse();
  static int iResolution();
  static int iMouse();
  static int iFrame();
  static int iDate();
  static int iSampleRate();
  static int iChannel0();
  static int iChannel1();
  static int iChannel2();
  static int iChannel3();
};
