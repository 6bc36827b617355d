/*
 * Drives the five passes as one unit: Init connects the named ones and points the display material
 * at the image output, and Render advances them by one frame. Render runs Init itself on first use
 * or after a full dispose. Colours and mouse values live in the passes' material copies, so
 * another Init loses them.
 */
#include "effects/shadertoy/shader_toy_renderer_asset.h"

#include "effects/shadertoy/shader_toy.h"
#include "engine/core/asset_store.h"
#include "engine/render/shader.h"

void ShaderToyRendererAsset::Init() {
  const ChannelBuffer::Passes passes = Passes();
  for (ChannelBuffer* pass : passes)
    if (pass->bufferName != ChannelEnum::none) pass->Connect(passes);
  if (image.bufferName != ChannelEnum::none) {
    // Kept across Inits, so meshes already showing this material need only its texture renewed
    // below.
    if (!mainMaterial) {
      engine::Shader* shader = engine::Shader::Find(kDisplayShader);
      if (!shader) shader = engine::Shader::Register(kDisplayShader, nullptr);
      mainMaterial = engine::AssetStore::Create<engine::Material>(shader);
      mainMaterial->SetName(Name() + " (Display)");
    }
    mainMaterial->SetTexture(ShaderToy::iChannel0(), image.RenderTexture());
  }
  _isInit = true;
  FrameCount = 0;
}

void ShaderToyRendererAsset::Render() {
  if (!_isInit) Init();
  // Sent before the passes draw and counted up after them, so the first render after Init sees 0.
  SetInt(ShaderToy::iFrame(), FrameCount);
  for (ChannelBuffer* pass : Passes())
    if (pass->isConnected) pass->Render();
  ++FrameCount;
}

void ShaderToyRendererAsset::SetInt(int id, int value) {
  engine::Shader::SetGlobalInt(id, value);
  for (ChannelBuffer* pass : Passes())
    if (pass->isConnected) pass->SetInt(id, value);
}

void ShaderToyRendererAsset::SetMousePosition(const engine::Vector4& value) {
  for (ChannelBuffer* pass : Passes())
    if (pass->isConnected) pass->SetMousePosition(value);
}

engine::Vector4 ShaderToyRendererAsset::GetImageBaseColor() const {
  return ImageConnected() ? image.GetVector("baseColor") : engine::Vector4(0, 0, 0, 0);
}

void ShaderToyRendererAsset::SetImageBaseColor(const engine::Color& color) {
  if (ImageConnected()) image.SetVector("baseColor", engine::Vector4(color.r, color.g, color.b, color.a));
}

void ShaderToyRendererAsset::SetImageSplatColor(const engine::Color& color) {
  if (ImageConnected()) image.SetVector("splatColor", engine::Vector4(color.r, color.g, color.b, color.a));
}

void ShaderToyRendererAsset::OnDispose() {
  // With two renderers the first call goes from 2 to 1 and returns; the second reaches 0 and
  // releases. A call at 0 releases at once.
  if (renderers_ > 0 && --renderers_ > 0) return;
  for (ChannelBuffer* pass : Passes())
    if (pass->isConnected) pass->OnDispose();
  _isInit = false;
}
