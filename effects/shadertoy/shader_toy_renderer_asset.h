#pragma once
// A shader-toy effect: up to four intermediate passes and one image pass, rendered in the order
// bufferA, bufferB, bufferC, bufferD, image, and the display material that shows the image pass.
// The passes' textures, material copies and command lists belong to the asset and are shared by
// the renderers that show it; they are released when the last of them is disposed.

#include "effects/shadertoy/channel_buffer.h"
#include "engine/core/scriptable_object.h"
#include "engine/math/color.h"

class ShaderToyRendererAsset : public engine::ScriptableObject {
 public:
  static constexpr const char* kDisplayShader = "ShaderToy/Display";

  ChannelBuffer bufferA;
  ChannelBuffer bufferB;
  ChannelBuffer bufferC;
  ChannelBuffer bufferD;
  ChannelBuffer image;
  engine::Ref<engine::Material> mainMaterial;
  bool _isInit = false;
  int FrameCount = 0;

  template <class V>
  void VisitFields(V& v) {
    v("bufferA", bufferA);
    v("bufferB", bufferB);
    v("bufferC", bufferC);
    v("bufferD", bufferD);
    v("image", image);
    v("mainMaterial", mainMaterial);
  }

  ChannelBuffer::Passes Passes() { return {&bufferA, &bufferB, &bufferC, &bufferD, &image}; }

  void Init();
  void Render();
  void SetInt(int id, int value);
  void SetMousePosition(const engine::Vector4& value);
  engine::Vector4 GetImageBaseColor() const;
  void SetImageBaseColor(const engine::Color& color);
  void SetImageSplatColor(const engine::Color& color);
  void ResetFrame() { FrameCount = 0; }

  // A renderer that shows the asset counts itself in before its Init and out with OnDispose.
  void AddRenderer() { ++renderers_; }
  int Renderers() const { return renderers_; }
  // Counts one renderer out; the last one (or a caller outside the count) releases every pass's
  // command list, material copy and textures.
  void OnDispose();

 private:
  bool ImageConnected() const { return image.bufferName != ChannelEnum::none && image.isConnected; }
  int renderers_ = 0;
};
