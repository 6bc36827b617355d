/*
 * Turns a packed snack into an edible one and keeps its look, collider and feed setting in line
 * with that status. A tap leads to OpenPack, which changes the status, applies it and saves the
 * object before it plays the effect and sound. Loading sets the status from the record and applies
 * it through the same SetCanEat and UpdateStatus, without effect or sound.
 */
#include "pets/pet_snack.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"

void PetSnack::Awake() {
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  // The snack begins uneatable; opening it or loading an open one lifts this.
  SetCanEat(false);
}

void PetSnack::Start() {
  _mainSlot = _sandboxObject ? _sandboxObject->mainSlot() : nullptr;
  if (_mainSlot && foodType == PetFoodType::Solid) _mainSlot->onClick().AddListener([this] { OpenPack(); });
}

void PetSnack::SetCanEat(bool canEat) {
  if (_sandboxObject) _sandboxObject->configs().feed.canEat = canEat;
}

std::string PetSnack::SaveKey() const { return PetSaving::Key(_sandboxObject.Get(), "PetSnack"); }

void PetSnack::OpenPack() {
  // Further taps on an open snack end here, so the save, effect and sound do not repeat.
  if (_curStatus != PetFoodStatus::Packing) return;
  _curStatus = PetFoodStatus::Edible;
  SetCanEat(true);
  UpdateStatus();
  PetSaving::Save(*this, _sandboxObject.Get());
  engine::GameObject* effect = Function::PlayParticleOnSandObject(kOpenEffect, transform(), 999, 0.0f, true);
  if (engine::Transform* main = TransformUtility::GetChildByNameRecursively(transform(), "Main"); effect && main)
    effect->transform()->SetPosition(main->Position());
  SoundManager::PlaySound(isCan ? "Common_OpenCan" : "P102Ice_OpenSnack",
                          engine::Ref<engine::Transform>(TransformUtility::GetChildByName(transform(), "Sounds")));
}

void PetSnack::UpdateStatus() {
  const bool packed = _curStatus == PetFoodStatus::Packing;
  if (packingTs) packingTs->gameObject()->SetActive(packed);
  if (edibleTs) edibleTs->gameObject()->SetActive(!packed);
  // The collider shape comes from the look now shown, so the tappable area follows the change from
  // pack to food. If either collider is missing, the slot keeps its old shape.
  engine::Transform* shown = packed ? packingTs.Get() : edibleTs.Get();
  const auto* look = shown ? shown->GetComponent<engine::PolygonCollider2D>() : nullptr;
  auto* slotCollider = _mainSlot ? _mainSlot->GetComponent<engine::PolygonCollider2D>() : nullptr;
  if (look && slotCollider) {
    slotCollider->SetOffset(look->offset());
    slotCollider->SetPoints(look->points());
  }
  // This comes after the collider change, so that the refresh meets the new shape.
  if (_sandboxObject) _sandboxObject->RefreshMainSlotInitialData();
}

void PetSnack::Serialize() {
  if (!_sandboxObject) return;
  Sandbox::Extensions::UpdateExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), static_cast<int32_t>(_curStatus));
}

void PetSnack::Deserialize() {
  if (!_sandboxObject) return;
  int32_t status = 0;
  const bool found = Sandbox::Extensions::GetExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), status);
  // Only a stored 1 opens the snack; a missing entry or another number leaves it packed.
  _curStatus = found && status == 1 ? PetFoodStatus::Edible : PetFoodStatus::Packing;
  // Loading may come before Start has set the slot, and UpdateStatus needs it to fit the collider.
  if (!_mainSlot) _mainSlot = _sandboxObject->mainSlot();
  SetCanEat(_curStatus == PetFoodStatus::Edible);
  UpdateStatus();
}
