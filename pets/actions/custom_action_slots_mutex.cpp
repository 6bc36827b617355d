/*
 * Hides the other listed slots when one is taken and shows them all when it is free again. The
 * start hooks lead to ShowOnly and the end hooks to ShowAllWhenEmpty, each after a check that the
 * slot belongs to this object. The placing hooks also require the slot to be listed; the sitting
 * hooks do not.
 */
#include "pets/actions/custom_action_slots_mutex.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

void CustomActionSlotsMutex::Awake() { _sandboxObject = GetComponent<SandboxObject>(); }

bool CustomActionSlotsMutex::IsOwn(const SandboxSlot* receiver) const {
  // False for a null receiver, so the hooks that test this first can pass the receiver on without
  // another check.
  const SandboxObject* own = _sandboxObject.Get();
  return own && receiver && receiver->sandboxObject() == own;
}

bool CustomActionSlotsMutex::IsListed(const SandboxSlot* receiver) const {
  return std::any_of(slots.begin(), slots.end(),
                     [receiver](const engine::Ref<SandboxSlot>& slot) { return slot.Get() == receiver; });
}

void CustomActionSlotsMutex::ShowOnly(const SandboxSlot* used) {
  // With A, B and C listed and B used, A and C are hidden and B is shown.
  for (const engine::Ref<SandboxSlot>& slot : slots)
    if (SandboxSlot* s = slot.Get()) s->gameObject()->SetActive(s == used);
}

void CustomActionSlotsMutex::ShowAllWhenEmpty(const SandboxSlot* receiver, const SandboxObject* giver,
                                              const SandboxBehaviour* behaviour) {
  // A hover that never started took nothing in: there is nothing to bring back.
  if (!behaviour || behaviour->lastStatus() != BehaviourStatus::Started) return;
  // The leaving object is left out of the count because the slot may still hold it at this point.
  // If another object remains, the count is 1 and the other slots stay hidden.
  if (receiver->ObjectCountExcept(giver) > 0) return;
  for (const engine::Ref<SandboxSlot>& slot : slots)
    if (SandboxSlot* s = slot.Get()) s->gameObject()->SetActive(true);
}

void CustomActionSlotsMutex::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  if (IsOwn(receiver) && IsListed(receiver)) ShowOnly(receiver);
}

void CustomActionSlotsMutex::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                       SandboxBehaviour* behaviour) {
  if (IsOwn(receiver) && IsListed(receiver)) ShowAllWhenEmpty(receiver, giver, behaviour);
}

// A seat that is not listed hides every listed one too.
void CustomActionSlotsMutex::StartCustomActionSit(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  if (IsOwn(receiver)) ShowOnly(receiver);
}

void CustomActionSlotsMutex::EndCustomActionSit(SandboxSlot* receiver, SandboxObject* giver,
                                                SandboxBehaviour* behaviour) {
  if (IsOwn(receiver)) ShowAllWhenEmpty(receiver, giver, behaviour);
}

}  // namespace Sandbox
