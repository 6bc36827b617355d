/*
 * Holds a wave at a fixed world offset from its target and one sorting order above it.
 * SetTargetObj records the offset and sets the order once; Update then applies both again, but
 * only while following is switched on and the target still exists. Size is split over two
 * transforms, and colour goes into a material copy that the first successful ChangeColor makes.
 */
#include "scene/water_wave.h"

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "scene/light_intensity_object.h"

namespace Sandbox {

void WaterWave::Awake() {
  _sortingGroup = GetComponent<engine::SortingGroup>();
  gameObject()->AddComponent<ChangeSpriteRendererLightIntensity>();
  gameObject()->AddComponent<LightIntensityObject>();
}

void WaterWave::SetTargetObj(SandboxObject* target) {
  _targetObj = target;
  if (!target) return;
  engine::Vector3 t = target->transform()->Position(), w = transform()->Position();
  // With the target at (5, 3) and the wave at (4, 1) this stores (1, 2); when the target moves to
  // (7, 3), UpdatePosition puts the wave at (6, 1).
  _targetOffset = engine::Vector2(t.x - w.x, t.y - w.y);
  UpdateOrder();
}

void WaterWave::UpdateOrder() {
  SandboxObject* target = _targetObj.Get();
  // The group is fetched in Awake, so a target set earlier gets its order only from a later call.
  if (target && _sortingGroup) _sortingGroup->SetSortingOrder(target->order() + 1);
}

void WaterWave::UpdatePosition() {
  SandboxObject* target = _targetObj.Get();
  if (!target) return;
  engine::Vector3 t = target->transform()->Position();
  transform()->SetPosition(engine::Vector3(t.x - _targetOffset.x, t.y - _targetOffset.y, 0));
}

void WaterWave::Update() {
  if (!_targetObj || !_followTarget) return;
  UpdateOrder();
  UpdatePosition();
}

void WaterWave::SetSize(engine::Vector2 size) {
  engine::Vector3 scale = transform()->LocalScale();
  transform()->SetLocalScale(engine::Vector3(size.x, scale.y, scale.z));
  if (engine::Transform* water = TransformUtility::GetChildByNameRecursively(transform(), "Water")) {
    engine::Vector3 s = water->LocalScale();
    water->SetLocalScale(engine::Vector3(s.x, size.y, s.z));
  }
}

void WaterWave::ChangeColor(float lightingRatio, engine::Vector3 hsv) {
  // A failed load changes nothing and is tried again on the next call.
  if (!_colorMaterial) {
    auto* shared = Utilities::LoadByRelativePath<engine::Material>(kChangeColorMaterial, "");
    if (!shared) return;
    _colorMaterial = engine::AssetStore::Create<engine::Material>(*shared);
  }
  engine::Material* m = _colorMaterial.Get();
  m->SetFloat("_Boost", lightingRatio);
  m->SetFloat("_Hue", hsv.x);
  m->SetFloat("_Saturation", hsv.y);
  m->SetFloat("_Brightness", hsv.z);
  if (engine::SpriteRenderer* water = watersp.Get()) water->SetSharedMaterial(m);
}

void WaterWave::GetRequiredAssets(std::vector<std::string>& paths) const {
  paths.emplace_back(kChangeColorMaterial);
}

}  // namespace Sandbox
