#include "scenes/p006_pet_room/custom_action_after_place_podium.h"

#include "engine/core/game_object.h"
#include "pets/animal_state.h"
#include "pets/pet_base.h"
#include "pets/pet_state.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"

using Sandbox::SandboxObject;

namespace {

PetBase* PetOf(SandboxObject* obj) { return obj->GetComponent<PetBase>(); }

}  // namespace

void CustomActionAfterPlacePodium::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const std::string& kind = giver->variety();
  if (kind == "Pet") {
    PetBase* pet = PetOf(giver);
    ::PetState* state = pet ? pet->PetState() : nullptr;
    if (state == nullptr) return;
    if (pet->petGrade() != Sandbox::PetGrade::Egg) {
      state->PetFsm().ChangeState(Sandbox::PetState::Dance, true);
    } else {
      state->SetBreakDance(true);
    }
  } else if (kind == "Adult") {
    StartCoroutine(ToyKit::DollDance(giver, true));
  } else if (kind == "Animal") {
    Sandbox::SandboxSlot* main = giver->mainSlot();
    if (AnimalState* state = main ? main->gameObject()->GetComponent<AnimalState>() : nullptr)
      state->PetFsm().ChangeState(AnimalState::State::Dance, true);
  }
}

void CustomActionAfterPlacePodium::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  if (giver->variety() == "Pet") {
    PetBase* pet = PetOf(giver);
    if (pet != nullptr && pet->petGrade() == Sandbox::PetGrade::Egg && pet->PetState())
      pet->PetState()->SetBreakDance(false);
  } else if (giver->variety() == "Adult") {
    StartCoroutine(ToyKit::DollDance(giver, false));
  }
}
