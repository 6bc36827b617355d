/*
 * ShowHeld switches between two looks, at Start and at both ends of a drag; filling goes through
 * the contact hook and does not depend on the look.
 */
#include "scenes/p006_pet_room/custum_action_drag_liquid_food.h"

#include "engine/core/game_object.h"
#include "pets/pet_bowl.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

void CustumActionDragLiquidFood::ShowHeld(bool held) {
  // Either look may be unset; the other is still switched.
  if (engine::Transform* rest = defaultTs.Get()) rest->gameObject()->SetActive(!held);
  if (engine::Transform* drag = dragTs.Get()) drag->gameObject()->SetActive(held);
}

void CustumActionDragLiquidFood::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                          Sandbox::SandboxBehaviour*) {
  Sandbox::SandboxObject* feeder = receiver ? receiver->sandboxObject() : nullptr;
  if (feeder == nullptr || feeder->variety() != "Feder") return;
  // Called on every contact with a feeder's bowl; what the bowl already holds is not looked at
  // here.
  if (PetBowl* bowl = feeder->GetComponent<PetBowl>()) bowl->CreateLiquid();
}
