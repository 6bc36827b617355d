/*
 * Pack does the listing, parenting and hiding for both a fresh packing and a restored one; just
 * OnStart saves afterwards, and OnEnd reverses the steps.
 */
#include "sandbox/behaviours/objects/sandbox_behaviour_pack.h"

#include "engine/core/game_object.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

bool SandboxBehaviourPack::Filter() {
  if (receiver() == nullptr || giver() == nullptr) return false;
  if (receiver()->isMain()) return true;
  LogError("Receiver not is main slot");
  return false;
}

// Callers check receiver and giver first. The giver is parented to the packing object itself, or
// to the slot when that has no object; its position is zeroed after the parenting because it is
// local to the new parent.
void SandboxBehaviourPack::Pack() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  slot->AddObject(obj, false);
  SandboxObject* packing = slot->sandboxObject();
  obj->transform()->SetParent(packing ? packing->transform() : slot->transform(), true);
  obj->SetLocalPosition({0.0f, 0.0f});
  obj->gameObject()->SetActive(false);
}

void SandboxBehaviourPack::OnStart(const BehaviourArgs*) {
  if (receiver() == nullptr || giver() == nullptr) return;
  Pack();
  if (auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>())
    system->SerializeObjectAndBehaviour(*giver(), true, false, true);
}

void SandboxBehaviourPack::OnEnd() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  SandboxWorld* world = SandboxWorld::instance();
  // The giver goes back under the world, or to no parent when there is no world, before it is
  // shown again.
  slot->RemoveObject(obj, world ? world->transform() : nullptr);
  obj->gameObject()->SetActive(true);
}

void SandboxBehaviourPack::Deserialize() {
  if (receiver() == nullptr || giver() == nullptr) return;
  Pack();
}

}  // namespace Sandbox
