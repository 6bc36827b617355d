/*
 * Hands an object placed on the podium to ToyKit to start its dance and hands the same object over
 * again when the place ends; without a giver neither hook does anything.
 */
#include "scenes/p006_pet_room/custom_action_after_place_podium.h"

#include "sandbox/sandbox_object.h"
#include "scenes/shared/toy_kit.h"

void CustomActionAfterPlacePodium::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) ToyKit::StartPodiumDance(*this, *giver);
}

void CustomActionAfterPlacePodium::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) ToyKit::EndPodiumDance(*this, *giver);
}
