/*
 * Reports a horse coming under or leaving the shower to that horse's need component through its
 * contact hooks, with the shower head as giver, so that the horse itself does the timing and
 * grooming.
 */
#include "scenes/p106_horse/custom_action_after_drag_telescopic_shower.h"

#include "scenes/p106_horse/custom_action_after_operate_horse.h"
#include "scenes/p106_horse/stable_kit.h"

bool CustomActionAfterDragTelescopicShower::Serves(const Sandbox::SandboxObject* obj) const { return StableKit::IsHorse(obj); }

void CustomActionAfterDragTelescopicShower::Tell(Sandbox::SandboxObject* horse, bool came) {
  auto* needs = horse ? horse->GetComponent<CustomActionAfterOperateHorse>() : nullptr;
  // A null horse or one without the component is passed over.
  if (needs == nullptr) return;
  Sandbox::SandboxObject* head = GetComponent<Sandbox::SandboxObject>();
  if (came)
    needs->EnterCustomActionContact(horse->mainSlot(), head, nullptr);
  else
    needs->EndCustomActionContact(horse->mainSlot(), head, nullptr);
}
