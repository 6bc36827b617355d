#include "dolls/spine_attachment_switch.h"

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/skeleton/atlas.h"

engine::Skeleton* SpineAttachmentSwitch::GetSkeleton() const {
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  return initDone_ && renderer != nullptr ? renderer->skeleton() : nullptr;
}

std::shared_ptr<engine::Attachment> SpineAttachmentSwitch::GetChangedAttachmentBySlotName(const std::string&) const {
  return nullptr;
}

void SpineAttachmentSwitch::StartUp() {
  skeletonRenderer_ = GetComponent<engine::SkeletonRenderer>();
  if (engine::SkeletonRenderer* renderer = skeletonRenderer_.Get()) renderer->AddInitializeCall(this, [this] { Init(); });
}

void SpineAttachmentSwitch::Init() {
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  initDone_ = true;
  textureNone_ = engine::Resources::Load<engine::Texture>(kTextureNoneResource);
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
  if (engine::Skeleton* skeleton = GetSkeleton()) {
    for (const auto& slot : skeleton->slots()) renderer->CustomSlotMaterials()[slot.get()] = instance;
  }
}
