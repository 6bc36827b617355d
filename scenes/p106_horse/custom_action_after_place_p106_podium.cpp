#include "scenes/p106_horse/custom_action_after_place_p106_podium.h"

#include "engine/core/game_object.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "pets/animal_state.h"
#include "pets/pet_base.h"
#include "pets/pet_state.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

PetBase* PetOf(SandboxObject* obj) { return obj ? obj->GetComponent<PetBase>() : nullptr; }

}  // namespace

void CustomActionAfterPlaceP106Podium::StartCustomActionAfterPlace(SandboxSlot* receiver,
                                                                   SandboxObject* giver,
                                                                   Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr) return;
  ++_objCount;
  const std::string& kind = giver->variety();
  if (kind == "Pet") {
    if (PetBase* pet = PetOf(giver)) {
      ::PetState* state = pet->PetState();
      if (pet->petGrade() != Sandbox::PetGrade::Egg) {
        if (state) state->PetFsm().ChangeState(Sandbox::PetState::Dance, true);
      } else if (state) {
        state->SetBreakDance(true);
      }
    }
  } else if (kind == "Adult") {
    StartCoroutine(ToyKit::DollDance(giver, true));
  } else if (kind == "Animal") {
    SandboxSlot* main = giver->mainSlot();
    if (AnimalState* state = main ? main->gameObject()->GetComponent<AnimalState>() : nullptr)
      state->PetFsm().ChangeState(AnimalState::State::Dance, true);
  }
  const std::string& path = receiver->gameObject()->Name() == "Container1" ? particlePath1 : particlePath2;
  engine::Transform* at = TransformUtility::GetChildByName(receiver->transform(), "Particle");
  Function::PlayParticleOnSandObject(path, at ? at : giver->transform(), engine::Vector3::Zero(), 100, 0.0f,
                                     true);
  SoundManager::PlaySound(celebrateSoundEventName, soundsTf);
  if (_objCount == 1) ShowLight(true);
}

void CustomActionAfterPlaceP106Podium::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) {
    if (giver->variety() == "Pet") {
      PetBase* pet = PetOf(giver);
      if (pet && pet->petGrade() == Sandbox::PetGrade::Egg && pet->PetState())
        pet->PetState()->SetBreakDance(false);
    } else if (giver->variety() == "Adult") {
      StartCoroutine(ToyKit::DollDance(giver, false));
    }
  }
  // Those still standing there, the leaving one excluded.
  _objCount = 0;
  for (const engine::Ref<SandboxSlot>& slot : containers)
    if (slot) _objCount += slot->ObjectCountExcept(giver);
  if (_objCount < 1) ShowLight(false);
}

void CustomActionAfterPlaceP106Podium::ShowLight(bool shown) {
  engine::SkeletonAnimation* light = skeletonAnimation.Get();
  if (light == nullptr) return;
  light->gameObject()->SetActive(shown);
  if (shown) light->SetAnimation(0, "aniIdle", true);
}

void CustomActionAfterPlaceP106Podium::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(particlePath1);
  assets.push_back(particlePath2);
}
