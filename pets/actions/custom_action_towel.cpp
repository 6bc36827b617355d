/*
 * Switches a towel between its three looks and keeps the main slot's box in step. Both drag hooks
 * and Deserialize go through UpdateTowel, so the stored type, the visible look and the collider
 * change together. Serialize writes the stored type into the object's extra data.
 */
#include "pets/actions/custom_action_towel.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_extensions.h"

namespace Sandbox {

namespace {

void Show(const engine::Ref<engine::Transform>& look, bool shown) {
  if (engine::Transform* t = look.Get()) t->gameObject()->SetActive(shown);
}

}  // namespace

void CustomActionTowel::UpdateTowel(TowelType type) {
  _towelType = type;
  Show(hangRt, type == TowelType::Hang);
  Show(dragRt, type == TowelType::Drag);
  Show(foldRt, type == TowelType::Fold);
  const engine::Ref<engine::Transform>& shown =
      type == TowelType::Hang ? hangRt : type == TowelType::Drag ? dragRt : foldRt;
  SandboxObject* obj = GetComponent<SandboxObject>();
  SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  const engine::Transform* look = shown.Get();
  auto* outline = look ? look->GetComponent<engine::BoxCollider2D>() : nullptr;
  auto* box = main ? main->GetComponent<engine::BoxCollider2D>() : nullptr;
  // When the look or the main slot has no box collider, the slot keeps the box of the look before.
  if (outline && box) {
    box->SetOffset(outline->offset());
    box->SetSize(outline->size());
  }
  // Comes after the box has changed, so that the refresh sees the new offset and size.
  if (obj) obj->RefreshMainSlotInitialData();
}

std::string CustomActionTowel::SaveKey() const {
  return PetSaving::Key(GetComponent<SandboxObject>(), "Sandbox.CustomActionTowel");
}

void CustomActionTowel::StartCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  UpdateTowel(TowelType::Drag);
}

void CustomActionTowel::EndCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  UpdateTowel(TowelType::Fold);
}

void CustomActionTowel::Serialize() {
  SandboxObject* obj = GetComponent<SandboxObject>();
  if (!obj) return;
  // The enum's number goes into the save, 2 for a folded towel, so renumbering TowelType would
  // change the meaning of data already written.
  Extensions::UpdateExtraData(obj->objectSerializeInfo(), SaveKey(), static_cast<int32_t>(_towelType));
}

void CustomActionTowel::Deserialize() { UpdateTowel(TowelType::Fold); }

}  // namespace Sandbox
