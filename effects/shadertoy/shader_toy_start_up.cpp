/*
 * Ties each component class to a string and registers the asset type by class alone; changing a
 * string cuts off content that uses the old one.
 */
#include "effects/shadertoy/shader_toy_start_up.h"

#include "assets/addressable_helper.h"
#include "effects/shadertoy/shader_toy_renderer.h"
#include "effects/shadertoy/shader_toy_renderer_input.h"
#include "engine/core/component_registry.h"

void ShaderToyStartUp::Run() {
  engine::ComponentRegistry::Register<ShaderToyRenderer>("ShaderToyRenderer");
  engine::ComponentRegistry::Register<ShaderToyRendererInput>("ShaderToyRendererInput");
  OSTREL::Addressable::AddressableHelper::RegisterAssetType<ShaderToyRendererAsset>();
}
