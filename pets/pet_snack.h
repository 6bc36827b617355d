#pragma once
// A packed snack or can of the pet room: a tap on a solid one opens it, and only then can it be
// eaten. Saves whether it is open.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "sandbox/behaviours/characters/i_pet_snack.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class PetSnack : public Sandbox::SandboxMonoBehaviour,
                 public Sandbox::IObjectSerializable,
                 public Sandbox::IPetSnack {
 public:
  enum class PetFoodType : int32_t { Liquid = 0, Solid = 1 };
  static constexpr const char* kOpenEffect = "Particles/Prefabs/p102/P102_PackagingBag.prefab";

  PetFoodType foodType = PetFoodType::Solid;
  engine::Ref<engine::GameObject> foodPrefab;
  PetFoodStatus _curStatus = PetFoodStatus::Packing;
  engine::Ref<engine::Transform> packingTs;
  engine::Ref<engine::Transform> edibleTs;
  bool isCan = false;

  PetFoodStatus curStatus() const override { return _curStatus; }
  void OpenPack();
  // Shows the look of the status and fits the main slot's collider to it.
  void UpdateStatus();
  std::string SaveKey() const;

  void Serialize() override;
  void Deserialize() override;
  void Awake() override;
  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("foodType", foodType);
    v("foodPrefab", foodPrefab);
    v("curStatus", _curStatus);
    v("packingTs", packingTs);
    v("edibleTs", edibleTs);
    v("isCan", isCan);
  }

 private:
  void SetCanEat(bool canEat);

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _mainSlot;
};
