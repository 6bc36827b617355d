/*
 * Hides one of two slots' game objects when something is placed on the component's own object, and
 * shows it again when that placement ends. Both hooks ask the same lookup which slot is meant, so
 * the end finds the slot the start hid as long as the giver's variety and subvariety stay the
 * same.
 */
#include "scenes/p151_market/custom_action_after_place_piled_tray.h"

#include "engine/core/game_object.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

void CustomActionAfterPlacePiledTray::Awake() { _sandObj = GetComponent<Sandbox::SandboxObject>(); }

Sandbox::SandboxSlot* CustomActionAfterPlacePiledTray::PileFor(const Sandbox::SandboxSlot* receiver,
                                                               const Sandbox::SandboxObject* giver) const {
  // A receiver that belongs to another object gives null, and the hooks then change nothing.
  if (receiver == nullptr || giver == nullptr || !_sandObj || receiver->sandboxObject() != _sandObj.Get()) return nullptr;
  const bool cakeTray = giver->variety() == kTrayVariety && giver->subvariety() == kCakeTraySubvariety;
  // Everything that is not a cake tray falls to PlateSlot, even a giver of another variety.
  return cakeTray ? ContainerSlot.Get() : PlateSlot.Get();
}

void CustomActionAfterPlacePiledTray::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                  Sandbox::SandboxBehaviour*) {
  if (Sandbox::SandboxSlot* pile = PileFor(receiver, giver)) pile->gameObject()->SetActive(false);
}

void CustomActionAfterPlacePiledTray::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                Sandbox::SandboxBehaviour*) {
  if (Sandbox::SandboxSlot* pile = PileFor(receiver, giver)) pile->gameObject()->SetActive(true);
}
