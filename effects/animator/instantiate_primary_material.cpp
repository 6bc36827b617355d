/*
 * Waits for the skeleton renderer to initialise, then copies the primary material and enters the
 * copy in the renderer's slot material table. Without a renderer nothing happens.
 */
#include "effects/animator/instantiate_primary_material.h"

#include <string>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_playback.h"

void InstantiatePrimaryMaterial::Awake() {
  if (engine::SkeletonRenderer* r = renderer.Get()) r->AddInitializeCall(this, [this] { Instantiate(); });
}

void InstantiatePrimaryMaterial::Instantiate() {
  engine::SkeletonRenderer* r = renderer.Get();
  if (!r) return;
  engine::Material* source = engine::SkeletonPlayback::PrimaryMaterial(*r);
  if (!source) {
    engine::Log::Error(gameObject()->Name() + " 选择开启实例化新的原始材质，但没有获取到原始材质");
    return;
  }
  // The copy is made once, outside the loop, so all slots point to the same material and one
  // change shows on the whole skeleton.
  engine::Material* copy = engine::AssetStore::Create<engine::Material>(*source);
  // Named after the source and the source's instance id, the id standing in for its hash code.
  copy->SetName(source->Name() + "[" + std::to_string(source->GetInstanceID()) + "-Instance from primary]");
  if (engine::Skeleton* skeleton = r->skeleton())
    for (const auto& slot : skeleton->slots()) r->CustomSlotMaterials()[slot.get()] = copy;
}
