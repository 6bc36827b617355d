/*
 * Keeps a bowl's status and the water in its container slot in step across saves. Awake finds the
 * object and the slot that the other methods work on. Loading reads the status and hands it to
 * UpdateStatus, which calls CreateLiquid for a water bowl; that puts the water in and saves the
 * whole object.
 */
#include "pets/pet_bowl.h"

#include "engine/core/transform.h"
#include "foundation/transform_utility.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

void PetBowl::Awake() {
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  engine::Transform* container = TransformUtility::GetChildByName(transform(), "Container");
  _slotContainer = container ? container->GetComponent<Sandbox::SandboxSlot>() : nullptr;
}

std::string PetBowl::SaveKey() const { return PetSaving::Key(_sandboxObject.Get(), "PetBowl"); }

void PetBowl::CreateLiquid() {
  // A full container ends the call before anything changes, so loading a bowl whose water is
  // already there adds no second one and starts no save.
  if (!_slotContainer || _slotContainer->isFull()) return;
  curStatus = PetBowlStatus::Liquid;
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<Sandbox::SandboxObject> water =
      system ? system->CreateObject(kWaterPrefab, world ? world->transform() : nullptr) : nullptr;
  if (water) {
    _slotContainer->AddObject(water.Get(), true);
    water->transform()->SetLocalScale(engine::Vector3::One());
    water->transform()->SetLocalPosition(engine::Vector3::Zero());
    water->transform()->SetLocalRotation(engine::Quaternion::Identity());
  }
  PetSaving::Save(*this, _sandboxObject.Get());
}

void PetBowl::UpdateStatus() {
  if (curStatus == PetBowlStatus::Liquid) CreateLiquid();
}

void PetBowl::Serialize() {
  if (!_sandboxObject) return;
  Sandbox::Extensions::UpdateExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), static_cast<int32_t>(curStatus));
}

void PetBowl::Deserialize() {
  if (!_sandboxObject) return;
  const Sandbox::SandboxObjectDataT& record = _sandboxObject->objectSerializeInfo();
  int32_t status = 0;
  // A missing entry or a number outside 0 to 2 counts as Empty: 1 becomes Liquid and is refilled,
  // 2 becomes Solid and adds nothing, 3 becomes Empty.
  curStatus = Sandbox::Extensions::GetExtraData(record, SaveKey(), status) && status >= 0 && status <= 2
                  ? static_cast<PetBowlStatus>(status)
                  : PetBowlStatus::Empty;
  UpdateStatus();
}
