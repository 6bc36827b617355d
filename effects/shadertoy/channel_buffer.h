#pragma once
// One pass of a shader toy: it draws its whole texture with a copy of its material, reading the
// outputs of the passes named by its input slots ("iChannel0" .. "iChannel3"); a pass that reads
// itself reads its own output of the previous render through a swap texture.

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector4.h"
#include "engine/render/command_buffer.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

enum class ChannelEnum { none = 0, image = 1, bufferA = 2, bufferB = 3, bufferC = 4, bufferD = 5 };

// The name of a pass as its textures and command list are named ("bufferA", "image").
const char* ChannelName(ChannelEnum channel);

// A description of one tunable argument of a pass's shader, for editing; nothing reads it.
struct ArgumentItem {
  std::string name;
  std::string desc;
  std::string defaultValue;
  std::string valueType;
  float valueMin = 0;
  float valueMax = 0;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("desc", desc);
    v("defaultValue", defaultValue);
    v("valueType", valueType);
    v("valueMin", valueMin);
    v("valueMax", valueMax);
  }
};

class ChannelBuffer {
 public:
  ChannelEnum bufferName = ChannelEnum::none;
  std::vector<ChannelEnum> inputBufferNames;
  engine::Ref<engine::Material> material;
  int size = 0;
  engine::RenderTextureFormat format = engine::RenderTextureFormat::ARGBHalf;
  engine::FilterMode filterType = engine::FilterMode::Bilinear;
  engine::TextureWrapMode wrapMode = engine::TextureWrapMode::Clamp;
  std::vector<ArgumentItem> arguments;

  template <class V>
  void VisitFields(V& v) {
    v("bufferName", bufferName);
    v("inputBufferNames", inputBufferNames);
    v("material", material);
    v("size", size);
    v("format", format);
    v("filterType", filterType);
    v("wrapMode", wrapMode);
    v("arguments", arguments);
  }

  // The passes of an asset, in the order bufferA, bufferB, bufferC, bufferD, image.
  using Passes = std::array<ChannelBuffer*, 5>;

  // Binds the inputs and makes the material copy and the command list; an earlier connection is
  // released first.
  void Connect(const Passes& passes);
  void Render();
  // The pass's output, made on first use.
  engine::RenderTexture* RenderTexture();
  engine::RenderTexture* CreateRenderTexture(const std::string& name, int side) const;
  void SetMousePosition(const engine::Vector4& value);
  void SetVector(int id, const engine::Vector4& value);
  void SetVector(const std::string& name, const engine::Vector4& value);
  engine::Vector4 GetVector(const std::string& name) const;
  void SetFloat(int id, float value);
  void SetInt(int id, int value);
  // Releases the command list, the material copy and the textures; the pass is unconnected.
  void OnDispose();

  bool isConnected = false;
  engine::Ref<engine::RenderTexture> _rt;
  engine::Ref<engine::RenderTexture> _rt1;
  std::vector<ChannelBuffer*> channels;
  engine::Ref<engine::CommandBuffer> _commandBuffer;
  engine::Ref<engine::Material> matInstance;

 private:
  // Releases the command list, the material copy and the swap texture.
  void Disconnect();
};
