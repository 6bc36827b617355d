/*
 * Connect turns a pass's settings into working state: a material copy with its inputs bound, a
 * swap texture if it reads itself, and a command list. Render refills that list and runs it at
 * once, so the caller's order of passes decides whether an input shows this round's picture or the
 * last one. The pass's own texture survives a reconnection and goes only in OnDispose. The setters
 * write to the material copy and do nothing while there is none.
 */
#include "effects/shadertoy/channel_buffer.h"

#include "effects/shadertoy/shader_toy.h"
#include "engine/core/asset_store.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"

namespace {

// What each pass copies through its material: its shader draws every pixel anyway.
engine::Texture2D* BlackTexture() {
  // The Ref tests false once its object is destroyed, so the texture is made again in that case as
  // well as on first use.
  static engine::Ref<engine::Texture2D> black;
  if (!black) {
    black = engine::AssetStore::Create<engine::Texture2D>(1, 1);
    black->SetPixel(0, 0, engine::Color(0, 0, 0, 1));
    black->Apply();
    black->SetName("Black");
    engine::Object::DontDestroyOnLoad(black.Get());
  }
  return black.Get();
}

}  // namespace

const char* ChannelName(ChannelEnum channel) {
  switch (channel) {
    case ChannelEnum::image:
      return "image";
    case ChannelEnum::bufferA:
      return "bufferA";
    case ChannelEnum::bufferB:
      return "bufferB";
    case ChannelEnum::bufferC:
      return "bufferC";
    case ChannelEnum::bufferD:
      return "bufferD";
    case ChannelEnum::none:
      break;
  }
  return "none";
}

engine::RenderTexture* ChannelBuffer::CreateRenderTexture(const std::string& name, int side) const {
  // Side 0 takes the screen's size at this moment; a texture already made keeps its size when the
  // screen changes. Any other side gives a square.
  const int w = side == 0 ? engine::Screen::Width() : side, h = side == 0 ? engine::Screen::Height() : side;
  engine::RenderTexture* rt = engine::RenderTexture::GetTemporary(w, h, 0, format);
  rt->SetFilterMode(filterType);
  rt->SetWrapMode(wrapMode);
  rt->SetUseMipMap(false);
  rt->SetAutoGenerateMips(false);
  // Cleared so that a self-reading pass starts from zero rather than from leftover pixels. The
  // active target is changed for the clear alone and then put back.
  engine::RenderTexture* previous = engine::RenderTexture::Active();
  engine::RenderTexture::SetActive(rt);
  engine::GL::Clear(true, true, engine::Color(0, 0, 0, 0));
  engine::RenderTexture::SetActive(previous);
  rt->SetName(name);
  return rt;
}

engine::RenderTexture* ChannelBuffer::RenderTexture() {
  // Made on demand because a pass may bind one that connects after it, as when bufferA reads
  // bufferB.
  if (!_rt) _rt = CreateRenderTexture(ChannelName(bufferName), size);
  return _rt.Get();
}

void ChannelBuffer::Connect(const Passes& passes) {
  if (bufferName == ChannelEnum::none) return;
  // A second connection (another renderer of the same asset) replaces the first; the pass's own
  // texture stays, as the other passes read it.
  Disconnect();
  // The copy keeps values set on this pass out of the shared template material.
  matInstance = material ? engine::AssetStore::Create<engine::Material>(*material) : nullptr;
  // channels runs parallel to inputBufferNames, so index i is also the slot number. An entry stays
  // null for a none input or a name that no pass bears; the first pass with the name wins.
  channels.assign(inputBufferNames.size(), nullptr);
  for (size_t i = 0; i < inputBufferNames.size(); ++i) {
    if (inputBufferNames[i] == ChannelEnum::none) continue;
    for (ChannelBuffer* pass : passes)
      if (pass && pass->bufferName == inputBufferNames[i]) {
        channels[i] = pass;
        break;
      }
  }
  for (size_t i = 0; i < channels.size(); ++i) {
    ChannelBuffer* input = channels[i];
    if (!input || input->bufferName == ChannelEnum::none || !matInstance) continue;
    const std::string slot = "iChannel" + std::to_string(i);
    if (input == this) {
      // A pass cannot read the texture it is drawing into, so its own slot gets a second one,
      // which Render fills after the draw.
      _rt1 = CreateRenderTexture(std::string(ChannelName(bufferName)) + "_swap", size);
      matInstance->SetTexture(slot, _rt1.Get());
    } else {
      matInstance->SetTexture(slot, input->RenderTexture());
    }
  }
  engine::RenderTexture* own = RenderTexture();
  // Floats, as 32 / 64 in integers would be 0: a 64 × 32 texture gives iScreenRatio 0.5 and
  // iResolution (64, 32, 2, 1).
  const float w = static_cast<float>(own->Width()), h = static_cast<float>(own->Height());
  if (matInstance) {
    matInstance->SetFloat("iScreenRatio", h / w);
    matInstance->SetVector("iResolution", engine::Vector4(w, h, w / h, 1));
  }
  isConnected = true;
  _commandBuffer = engine::AssetStore::Create<engine::CommandBuffer>();
  _commandBuffer->SetName(ChannelName(bufferName));
}

void ChannelBuffer::Render() {
  if (!isConnected || bufferName == ChannelEnum::none || !_commandBuffer) return;
  engine::CommandBuffer& commands = *_commandBuffer;
  // The list is reused, so without this each render would replay the commands of all earlier ones.
  commands.Clear();
  commands.SetRenderTarget(RenderTexture());
  commands.Blit(BlackTexture(), RenderTexture(), matInstance.Get(), 0);
  // Copied after the draw, so the next render reads this output.
  if (_rt1) {
    commands.SetRenderTarget(_rt1.Get());
    commands.Blit(RenderTexture(), _rt1.Get());
  }
  engine::Graphics::ExecuteCommandBuffer(commands);
}

void ChannelBuffer::SetMousePosition(const engine::Vector4& value) { SetVector(ShaderToy::iMouse(), value); }

void ChannelBuffer::SetVector(int id, const engine::Vector4& value) {
  if (matInstance) matInstance->SetVector(id, value);
}

void ChannelBuffer::SetVector(const std::string& name, const engine::Vector4& value) {
  if (matInstance) matInstance->SetVector(name, value);
}

engine::Vector4 ChannelBuffer::GetVector(const std::string& name) const {
  return matInstance ? matInstance->GetVector(name) : engine::Vector4(0, 0, 0, 0);
}

void ChannelBuffer::SetFloat(int id, float value) {
  if (matInstance) matInstance->SetFloat(id, value);
}

void ChannelBuffer::SetInt(int id, int value) {
  if (matInstance) matInstance->SetInt(id, value);
}

void ChannelBuffer::OnDispose() {
  Disconnect();
  engine::RenderTexture::ReleaseTemporary(_rt.Get());
  _rt = nullptr;
}

void ChannelBuffer::Disconnect() {
  if (engine::CommandBuffer* commands = _commandBuffer.Get()) {
    commands->Clear();
    engine::Object::DestroyImmediate(commands);
  }
  _commandBuffer = nullptr;
  if (engine::Material* copy = matInstance.Get()) engine::Object::DestroyImmediate(copy);
  matInstance = nullptr;
  engine::RenderTexture::ReleaseTemporary(_rt1.Get());
  _rt1 = nullptr;
  // These are plain pointers to passes owned elsewhere; clearing destroys none of them.
  channels.clear();
  isConnected = false;
}
