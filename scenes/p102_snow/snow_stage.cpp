/*
 * Counts the dancers standing on the stage, sets each newcomer dancing in the way its variety
 * needs, and runs the particles while the count is above zero. The place hook raises the count and
 * the end hook lowers it, so both have to agree on which varieties are dancers. Pets and animals
 * are switched at once through their state components, while an adult goes through a coroutine
 * that waits for its look to be built.
 */
#include "scenes/p102_snow/snow_stage.h"

#include "dolls/animator_deployer.h"
#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "pets/animal_state.h"
#include "pets/pet_base.h"
#include "pets/pet_state.h"
#include "sandbox/behaviour_type.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace {

// Gives null for a null doll, a doll without a main slot and a slot without a generator alike, so
// callers need a single check.
Sandbox::IDeployersGenerator* GeneratorOf(const Sandbox::SandboxObject* doll) {
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  return main ? main->gameObject()->GetComponent<Sandbox::IDeployersGenerator>() : nullptr;
}

engine::Animator* MainAnimatorOf(const Sandbox::SandboxObject* obj) {
  Sandbox::SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  return main ? main->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

bool SnowStageCustomAction::IsDancer(const Sandbox::SandboxObject* obj) {
  if (obj == nullptr) return false;
  const std::string& v = obj->variety();
  return v == "Pet" || v == "Adult" || v == "Animal";
}

void SnowStageCustomAction::Awake() { sandboxObj = GetComponent<Sandbox::SandboxObject>(); }

void SnowStageCustomAction::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                        Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) {
    const std::string& variety = giver->variety();
    if (variety == "Pet") {
      // Counted before the pet's parts are looked up: EndCustomActionAfterPlace lowers the count
      // by variety alone, so a pet without a state must be counted as well.
      ++dancecount;
      if (PetBase* pet = giver->GetComponent<PetBase>()) {
        if (::PetState* state = pet->PetState()) {
          // An egg dances through a flag, which the end hook clears again; other grades change
          // state instead.
          if (pet->petGrade() == Sandbox::PetGrade::Egg)
            state->SetBreakDance(true);
          else
            state->PetFsm().ChangeState(::PetState::State::Dance, true);
        }
      }
    } else if (variety == "Adult") {
      ++dancecount;
      StartCoroutine(DanceWhenReady(engine::Ref<Sandbox::SandboxObject>(giver)));
    } else if (variety == "Animal") {
      ++dancecount;
      Sandbox::SandboxSlot* main = giver->mainSlot();
      if (AnimalState* state = main ? main->gameObject()->GetComponent<AnimalState>() : nullptr)
        state->PetFsm().ChangeState(AnimalState::State::Dance, true);
    }
  }
  // Reached for non-dancers too: with a dancer on the stage the particles are told to play again,
  // with none they are told to stop.
  RefreshEffects();
}

engine::Routine SnowStageCustomAction::DanceWhenReady(engine::Ref<Sandbox::SandboxObject> doll) {
  // The doll is held by a Ref and its generator looked up anew on each pass, because either can go
  // away during the wait.
  if (GeneratorOf(doll.Get()) != nullptr) {
    while (doll && GeneratorOf(doll.Get()) && !GeneratorOf(doll.Get())->isInited()) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
  }
  if (!doll) co_return;
  Sandbox::IDeployersGenerator* generator = GeneratorOf(doll.Get());
  if (auto* deployer = generator ? dynamic_cast<::AnimatorDeployer*>(generator->AnimatorDeployer()) : nullptr) {
    deployer->DoRandomDance();
  } else if (engine::Animator* animator = MainAnimatorOf(doll.Get())) {
    // A doll drawn without the doll kit's deployers dances on its own animator, as the deployer would.
    animator->SetInteger(AnimatorHashIDs::instance()->bodyInt, engine::Random::Range(11, 15));
  }
}

void SnowStageCustomAction::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                      Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr || !IsDancer(giver)) return;
  // With a behaviour given, only an ending whose last status was Started lowers the count; a null
  // behaviour counts as a real leaving.
  if (behaviour != nullptr && behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  --dancecount;
  // With two dancers the first to leave takes the count from 2 to 1 and the particles run on; the
  // second takes it to 0 and stops them.
  if (dancecount <= 0) StopEffects();
  if (giver->variety() == "Adult") {
    if (engine::Animator* animator = MainAnimatorOf(giver)) animator->SetInteger(AnimatorHashIDs::instance()->bodyInt, 0);
  } else if (giver->variety() == "Pet") {
    PetBase* pet = giver->GetComponent<PetBase>();
    if (pet && pet->petGrade() == Sandbox::PetGrade::Egg && pet->PetState()) pet->PetState()->SetBreakDance(false);
  }
}

void SnowStageCustomAction::RefreshEffects() {
  if (dancecount <= 0) {
    StopEffects();
    return;
  }
  for (const engine::Ref<engine::ParticleSystem>& p : _pars)
    if (p) p->Play();
}

void SnowStageCustomAction::StopEffects() {
  for (const engine::Ref<engine::ParticleSystem>& p : _pars)
    if (p) p->Stop();
}
