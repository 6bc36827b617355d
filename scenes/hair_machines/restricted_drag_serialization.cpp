/*
 * Saves a rail-dragged object's local x and its at-limit flag in the sandbox object's own record,
 * and puts them back from there. Both directions look the slot and object up first, so neither
 * depends on Start having run, and both do nothing without an object. On a restore the move comes
 * before the wheels, which are turned by the world x that results from it.
 */
#include "scenes/hair_machines/restricted_drag_serialization.h"

#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/hair_machines/restricted_drag.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

void RestrictedDragSerialization::Start() { Find(); }

void RestrictedDragSerialization::Find() {
  if (!slot) slot = GetComponent<Sandbox::SandboxSlot>();
  if (!sandboxObject && slot) sandboxObject = slot->sandboxObject();
}

std::string RestrictedDragSerialization::Key(const char* suffix) const {
  // Without a slot this component's own object name stands in. A value is found again only under
  // the name it was saved with.
  return ToyKit::SaveKey(slot ? slot->gameObject()->Name() : gameObject()->Name(), kTypeName, suffix);
}

void RestrictedDragSerialization::Serialize() {
  Find();
  if (!sandboxObject) return;
  Sandbox::SandboxObjectDataT& record = sandboxObject->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, Key("_HCx"), sandboxObject->transform()->LocalPosition().x);
  if (auto* rail = GetComponent<RestrictedDrag>()) Sandbox::Extensions::UpdateExtraData(record, Key("_HCpos"), rail->isAtLimittedPos());
}

void RestrictedDragSerialization::Deserialize() {
  Find();
  if (!sandboxObject) return;
  Sandbox::SandboxObjectDataT& record = sandboxObject->objectSerializeInfo();
  auto* rail = GetComponent<RestrictedDrag>();
  float x = 0.0f;
  // With no saved x the object stays where it is and the wheels are not turned.
  if (Sandbox::Extensions::GetExtraData(record, Key("_HCx"), x)) {
    sandboxObject->SetLocalPosition({x, sandboxObject->localPosition().y});
    // The saved x is local; the wheels turn by the world x the object now stands at.
    if (rail) rail->UpdateWheels(sandboxObject->transform()->Position().x);
  }
  bool atLimit = false;
  if (rail && Sandbox::Extensions::GetExtraData(record, Key("_HCpos"), atLimit)) rail->RestoreLimitFlag(atLimit);
}
