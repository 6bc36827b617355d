/*
 * Counts what lies in the bed's slots, switches the quilt between its two looks, and passes
 * placing and leaving on to the sleep hooks of the placed object. Those hooks get the slot, object
 * and behaviour unchanged. The count and the quilt are not linked here: callers ask for the one
 * and set the other.
 */
#include "pets/actions/custom_action_bed.h"

#include "engine/core/game_object.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

int32_t CustomActionBed::SleepCountExcept(const SandboxObject* leaving) const {
  const SandboxObject* bed = GetComponent<SandboxObject>();
  if (!bed) return 0;
  int32_t count = 0;
  // Slots with another tag are skipped, so two sleepers and a toy on a differently tagged slot
  // count as 2, or 1 while one sleeper is leaving.
  for (const engine::Ref<SandboxSlot>& slot : bed->slots())
    if (slot && slot->slotTag() == SandboxSlot::SlotTag::Bed) count += slot->ObjectCountExcept(leaving);
  return count;
}

void CustomActionBed::ShowQuiltFolded(bool folded) {
  engine::Transform* root = QuiltRoot.Get();
  if (!root) return;
  if (engine::Transform* flat = root->Find("Quilt")) flat->gameObject()->SetActive(!folded);
  if (engine::Transform* drawn = root->Find("QuiltFold")) drawn->gameObject()->SetActive(folded);
}

void CustomActionBed::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) {
  if (!giver) return;
  for (ICustomActionSleep* sleeper : giver->gameObject()->GetComponents<ICustomActionSleep>())
    sleeper->StartCustomActionSleep(receiver, giver, behaviour);
}

void CustomActionBed::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) {
  if (!giver) return;
  for (ICustomActionSleep* sleeper : giver->gameObject()->GetComponents<ICustomActionSleep>())
    sleeper->EndCustomActionSleep(receiver, giver, behaviour);
}

}  // namespace Sandbox
