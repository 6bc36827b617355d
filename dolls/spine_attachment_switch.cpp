/*
 * Prepares a skeleton for having its slot pictures changed. StartUp registers Init with the
 * renderer, and Init records that the skeleton may be used, picks the source material and, when
 * the flag asks for it, overrides every slot's material with one of two copies. Splitting the
 * slots between those copies lets SkinMaterials return just the materials that colour the skin.
 */
#include "dolls/spine_attachment_switch.h"

#include <algorithm>
#include <iterator>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/atlas.h"

engine::Skeleton* SpineAttachmentSwitch::GetSkeleton() const {
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  return initDone_ && renderer != nullptr ? renderer->skeleton() : nullptr;
}

// The base tracks no changed attachment, so it answers null for every slot name.
std::shared_ptr<engine::Attachment> SpineAttachmentSwitch::GetChangedAttachmentBySlotName(const std::string&) const {
  return nullptr;
}

void SpineAttachmentSwitch::StartUp() {
  skeletonRenderer_ = GetComponent<engine::SkeletonRenderer>();
  if (engine::SkeletonRenderer* renderer = skeletonRenderer_.Get()) renderer->AddInitializeCall(this, [this] { Init(); });
}

engine::Texture2D* SpineAttachmentSwitch::LoadTextureNone() {
  // One picture for every switcher: the packaged resource, decoded once.
  static engine::Ref<engine::Texture2D> none;
  // Once the shared texture is destroyed the reference reads as none, and the next call decodes it
  // again.
  if (none) return none.Get();
  engine::TextAsset* png = engine::Resources::LoadText(kTextureNoneResource);
  if (png == nullptr) return nullptr;
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2);
  // A failed decode destroys the new texture and caches nothing, so a later call tries again.
  if (!texture->LoadImage(png->Bytes())) {
    engine::Object::DestroyImmediate(texture);
    return nullptr;
  }
  texture->SetName("none");
  none = texture;
  return texture;
}

void SpineAttachmentSwitch::Init() {
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  // Must be set before the GetSkeleton call further down, which returns null while it is false and
  // would leave the slots without their copies.
  initDone_ = true;
  if (!textureNone_) textureNone_ = LoadTextureNone();
  // A source material that is already set wins; otherwise the first atlas supplies its primary
  // material.
  if (!sourceMaterial && renderer != nullptr && renderer->dataAsset() != nullptr) {
    const auto& atlases = renderer->dataAsset()->GetAtlases();
    if (!atlases.empty() && atlases.front()) sourceMaterial = atlases.front()->PrimaryMaterial();
  }
  if (!isNeedInstantiatePrimaryMaterial) return;
  engine::Material* source = sourceMaterial.Get();
  if (source == nullptr) {
    engine::Log::Error(gameObject()->Name() + " 选择开启实例化新的原始材质，但没有获取到原始材质");
    return;
  }
  engine::Material* instance = engine::AssetStore::Create<engine::Material>(*source);
  instance->SetName(source->Name() + "[" + std::to_string(instance->GetHashCode()) + "-Instance from primary]");
  sourceMaterialInstance_ = instance;
  engine::Material* skin = engine::AssetStore::Create<engine::Material>(*source);
  skin->SetName(source->Name() + "[" + std::to_string(skin->GetHashCode()) + "-Skin from primary]");
  skinMaterialInstance_ = skin;
  if (engine::Skeleton* skeleton = GetSkeleton()) {
    // The overrides are keyed by slot pointer, so they belong to this skeleton's slots and not to
    // slots of the same name elsewhere.
    for (const auto& slot : skeleton->slots())
      renderer->CustomSlotMaterials()[slot.get()] = IsSkinSlot(slot->data().name) ? skin : instance;
  }
}

// Names must match exactly: "armLX" is a skin slot, "armL" is not.
bool SpineAttachmentSwitch::IsSkinSlot(std::string_view slotName) {
  static constexpr std::string_view kSkinSlots[] = {"face", "nose", "armLX", "armRX"};
  return std::find(std::begin(kSkinSlots), std::end(kSkinSlots), slotName) != std::end(kSkinSlots);
}

std::vector<engine::Material*> SpineAttachmentSwitch::SkinMaterials() const {
  std::vector<engine::Material*> materials;
  // Drops nulls and repeats, so a material shared by several skin slots is listed once and a
  // caller does not process it twice.
  auto add = [&materials](engine::Material* m) {
    if (m != nullptr && std::find(materials.begin(), materials.end(), m) == materials.end()) materials.push_back(m);
  };
  add(skinMaterialInstance_.Get());
  for (const auto& [slot, material] : m_slotDict)
    if (IsSkinSlot(slot)) add(material.Get());
  return materials;
}
