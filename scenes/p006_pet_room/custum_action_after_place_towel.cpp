/*
 * Both hooks ask Hangs first, so a placement that does not concern the rack changes nothing, and
 * what the start switches off the end can switch back on. The start also gives a towel its hanging
 * form and saves the object.
 */
#include "scenes/p006_pet_room/custum_action_after_place_towel.h"

#include "engine/core/game_object.h"
#include "engine/render/sorting_group.h"
#include "pets/actions/custom_action_towel.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_object_system.h"

namespace {

// A null on either side gives false, so the hooks may use both pointers freely once this has
// passed.
bool Hangs(const Sandbox::SandboxSlot* receiver, const Sandbox::SandboxObject* giver) {
  return receiver && giver && receiver->gameObject()->Name() == CustumActionAfterPlaceTowel::kHangSlot &&
         (giver->variety() == "Towel" || giver->variety() == "Sponge");
}

void SetGroup(Sandbox::SandboxComponent* owner, bool on) {
  if (engine::SortingGroup* group = owner->sortingGroup()) group->SetEnabled(on);
}

}  // namespace

void CustumActionAfterPlaceTowel::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                              Sandbox::SandboxObject* giver,
                                                              Sandbox::SandboxBehaviour* behaviour) {
  if (!Hangs(receiver, giver)) return;
  SetGroup(receiver, false);
  SetGroup(giver, false);
  if (auto* towel = giver->GetComponent<Sandbox::CustomActionTowel>()) towel->UpdateTowel(Sandbox::TowelType::Hang);
  // During a restore the looks above are still applied, but the object is not saved again.
  if (behaviour && behaviour->isDeserializing()) return;
  if (auto* system = GetSystem<SandboxObjectSystem>()) system->SerializeObjectAndBehaviour(*giver, false, false, true);
}

void CustumActionAfterPlaceTowel::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                            Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // With two towels hanging, taking one leaves a count of 1 and the slot's group stays off; taking
  // the other leaves 0 and turns it on.
  if (!Hangs(receiver, giver)) return;
  // The end can run before the slot lets the giver go.
  if (receiver->ObjectCountExcept(giver) == 0) SetGroup(receiver, true);
  SetGroup(giver, true);
}
