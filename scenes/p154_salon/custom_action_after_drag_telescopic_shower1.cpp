/*
 * Passes the arrival and departure of a shower head to a dog's grooming component as contact
 * calls, with the dog's main slot as receiver and this shower's own sandbox object as the tool.
 */
#include "scenes/p154_salon/custom_action_after_drag_telescopic_shower1.h"

#include "scenes/p154_salon/custom_action_after_operate_dog.h"

bool CustomActionAfterDragTelescopicShower1::Serves(const Sandbox::SandboxObject* obj) const {
  return obj && obj->variety() == "Animal" && obj->subvariety() == "Dog";
}

void CustomActionAfterDragTelescopicShower1::Tell(Sandbox::SandboxObject* dog, bool came) {
  // A dog without its grooming is left open.
  auto* grooming = dog ? dog->GetComponent<CustomActionAfterOperateDog>() : nullptr;
  if (grooming == nullptr) return;
  Sandbox::SandboxObject* head = GetComponent<Sandbox::SandboxObject>();
  // The behaviour is null, which both calls accept since they ignore that argument.
  if (came)
    grooming->EnterCustomActionContact(dog->mainSlot(), head, nullptr);
  else
    grooming->EndCustomActionContact(dog->mainSlot(), head, nullptr);
}
