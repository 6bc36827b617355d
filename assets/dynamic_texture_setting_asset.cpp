#include "assets/dynamic_texture_setting_asset.h"

#include "assets/dynamic_texture_holder.h"
#include "assets/dynamic_texture_targets.h"
#include "assets/image_adapter.h"
#include "assets/mesh_renderer_adapter.h"
#include "assets/raw_image_adapter.h"
#include "assets/sprite_renderer_adapter.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace QVLibraryUnityDynamicTexture {

engine::Ref<DynamicTextureSettingAsset> DynamicTextureSettingAsset::_instance;

DynamicTextureSettingAsset* DynamicTextureSettingAsset::Instance() {
  if (!_instance) _instance = engine::Resources::Load<DynamicTextureSettingAsset>(kResourceName);
  DynamicTextureSettingAsset* instance = _instance.Get();
  if (!instance) {
    engine::Log::Error("No DynamicTextureSetting in Resources");
    return nullptr;
  }
  if (!instance->CreateAdapterDelegate) instance->CreateAdapterDelegate = &CreateAdapterDefault;
  return instance;
}

std::unique_ptr<Adapters::IAdapter> DynamicTextureSettingAsset::CreateAdapterDefault(
    DynamicTextureHolder& holder) {
  engine::GameObject* go = holder.gameObject();
  if (!go) return nullptr;
  const std::string& name = holder.nameId;
  if (go->GetComponent<Adapters::IUiImage>()) return std::make_unique<Adapters::ImageAdapter>(&holder, name);
  if (go->GetComponent<Adapters::IUiRawImage>())
    return std::make_unique<Adapters::RawImageAdapter>(&holder, name);
  if (go->GetComponent<engine::MeshRenderer>())
    return std::make_unique<Adapters::MeshRendererAdapter>(&holder, name);
  if (go->GetComponent<engine::SpriteRenderer>())
    return std::make_unique<Adapters::SpriteRendererAdapter>(&holder, name);
  return nullptr;
}

}  // namespace QVLibraryUnityDynamicTexture
