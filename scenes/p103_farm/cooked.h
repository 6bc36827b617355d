#pragma once
// A cookable food of the farm and the market: cooked by a pot or a microwave, it takes its cooked
// colour (sprite foods) or a hue, saturation and brightness shift on every skeleton slot (the fish
// and the insects, which also freeze), carries a plume of steam for good, becomes food for dolls
// and pets, and stays cooked across visits.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Material;
class SkeletonRenderer;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
}

namespace Runtime::P103 {

class Cooked : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kSmokePath = "Particles/Prefabs/P103/P103_SmokeFood.prefab";
  // The lit sprite program that shifts hue, saturation and brightness.
  static constexpr const char* kCookedShaderName = "OSTREL/URP/Lit/2D/Sprite-Lit-HueShift";
  static constexpr int kSmokeOrder = 100;

  // Settings of the template.
  engine::Color cookedColor = engine::Color::White();
  float hue = 0.0f;
  float saturation = 1.0f;
  float brightness = 1.0f;

  // Whether the food is cooked; it never goes raw again.
  bool IsCooked() const { return _isCooked; }
  // Cooks the food: the steam, the cooked look and the feed flags. It does not save; the caller
  // serializes the object afterwards. Cooking a cooked food changes nothing.
  void Cooking();

  // "<variety>_Cooked", on the object's own record.
  std::string SaveKey() const;
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Awake() override;

  // The cooked copy of the skeleton's material, once made.
  engine::Material* cookedMaterial() const { return _cookedMaterial.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("cookedColor", cookedColor);
    v("hue", hue);
    v("saturation", saturation);
    v("brightness", brightness);
  }

 private:
  void PlaySmoke(Sandbox::SandboxObject& obj);
  void MakeCookedMaterial(const engine::Material* source);
  // The shift on the material and the material on every slot of the skeleton.
  void ApplyToSlots(engine::SkeletonRenderer& renderer);
  void WhenValid(engine::SkeletonRenderer* renderer);

  bool _isCooked = false;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<engine::Material> _cookedMaterial;
};

}  // namespace Runtime::P103
