#pragma once
// A pet's food bowl: empty, or filled with water by the pet room's liquid tool; saves what it holds.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class PetBowl : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  enum class PetBowlStatus : int32_t { Empty = 0, Liquid = 1, Solid = 2 };
  static constexpr const char* kWaterPrefab = "Contents/P006PetRoom/Prefabs/PetFood/PFood_P006_Water.prefab";

  PetBowlStatus curStatus = PetBowlStatus::Empty;

  // Fills an empty container with water and saves the bowl.
  void CreateLiquid();
  void SetEmpty() { curStatus = PetBowlStatus::Empty; }
  // A bowl that holds water gets it back when its container is empty.
  void UpdateStatus();
  std::string SaveKey() const;
  Sandbox::SandboxSlot* container() const { return _slotContainer.Get(); }

  void Serialize() override;
  void Deserialize() override;
  void Awake() override;

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _slotContainer;
};
