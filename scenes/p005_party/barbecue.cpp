/*
 * Answers the sandbox's place and contact hooks for the food toys. The plate lists placed foods in
 * FoodStates and sets their grilling flag; it does not advance their progress but polls it from
 * Update. The plate and the cover undo a placement only if its behaviour had really started.
 * StartBBQ works apart from the plate and drives two progress values of its own sprite's material
 * frame by frame.
 */
#include "scenes/p005_party/barbecue.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/change_food_state.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

namespace {

// The look sits on the object's main slot, not on the object itself. Null means the giver is no
// food, and the callers then leave it alone.
ChangeFoodState* FoodLookOf(Sandbox::SandboxObject* giver) {
  Sandbox::SandboxSlot* main = giver ? giver->mainSlot() : nullptr;
  return main ? main->GetComponent<ChangeFoodState>() : nullptr;
}

void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& effects, bool play) {
  for (const engine::Ref<engine::ParticleSystem>& effect : effects) {
    if (!effect) continue;
    if (play)
      effect->Play();
    else
      effect->Stop();
  }
}

}  // namespace

// ---- barbecue plate -----------------------------------------------------------------------------

void CustomActionAfterPlaceBBQPlate::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour* behaviour) {
  ChangeFoodState* food = FoodLookOf(giver);
  if (food == nullptr) return;
  // A food is listed once however often its placement starts; a second entry would burst the done
  // effects twice in CheckDone.
  if (std::find(FoodStates.begin(), FoodStates.end(), food) == FoodStates.end()) FoodStates.emplace_back(food);
  ToyKit::PlayAtSounds(transform(), kSound);
  if (food->CurrentState() != ChangeFoodState::FoodState::BBQ) food->SetCurrentState(ChangeFoodState::FoodState::BBQ);
  food->SetBeginBBQ(true);
  // While a placement is being restored from saved data there is nothing new to save. A missing
  // behaviour counts as a live placement.
  if (behaviour == nullptr || !behaviour->isDeserializing()) ToyKit::SaveNow(*this, giver);
  PlayCookPar(false, false);
}

void CustomActionAfterPlaceBBQPlate::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                               Sandbox::SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour* behaviour) {
  // A mere hover ends a behaviour that never started.
  if (behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  ChangeFoodState* food = FoodLookOf(giver);
  if (food == nullptr) return;
  food->SetBeginBBQ(false);
  // Also drops the references whose food is gone.
  std::erase_if(FoodStates, [food](const engine::Ref<ChangeFoodState>& f) { return f.Get() == food || !f; });
  ToyKit::SaveNow(*this, giver);
  // The giver is left out of the count, so the result is the same whether or not it has already
  // left the slot. The grilling effects go on while another object remains.
  if (receiver != nullptr && receiver->ObjectCountExcept(giver) == 0) PlayCookPar(true, false);
}

void CustomActionAfterPlaceBBQPlate::PlayCookPar(bool stop, bool over) {
  if (over) PlayAll(OverCookPars, true);
  PlayAll(CookPars, !stop);
}

void CustomActionAfterPlaceBBQPlate::CheckDone(int64_t frame) {
  // Frame 10 is checked, frames 11 to 14 are not.
  if (frame % 5 != 0) return;
  // Erasing returns the next element, so the iterator moves on by hand only when the food stays.
  for (auto it = FoodStates.begin(); it != FoodStates.end();) {
    if (!*it) {
      it = FoodStates.erase(it);
    } else if ((*it)->Progress2() >= 1.0f) {
      // `stop` is false here, so the grilling effects keep playing through the burst; they stop
      // when the plate is emptied.
      PlayCookPar(false, true);
      it = FoodStates.erase(it);
    } else {
      ++it;
    }
  }
}

void CustomActionAfterPlaceBBQPlate::Update() { CheckDone(engine::Time::FrameCount()); }

void CustomActionAfterPlaceBBQPlate::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(ChangeFoodState::kOverCookMaterial);
}

// ---- plate cover --------------------------------------------------------------------------------

void CustomActionAfterPlacePlateCover::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                                   Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  // A cover put on another slot locks nothing. The null test is needed because a null receiver
  // would equal an unset ContainerCover.
  if (receiver == nullptr || receiver != ContainerCover.Get() || !Container) return;
  // The cover itself is the key of the lock, so the end of the placement removes just this one.
  Container->interactiveLockers().Add(this);
}

void CustomActionAfterPlacePlateCover::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                                 Sandbox::SandboxBehaviour* behaviour) {
  if (receiver == nullptr || receiver != ContainerCover.Get() || !Container) return;
  // A placement that never started added no lock, so there is none to take back.
  if (behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  Container->interactiveLockers().Remove(this);
}

// ---- chocolate tower ----------------------------------------------------------------------------

void CustomActionAfterContactChocolateTower::EnterCustomActionContact(Sandbox::SandboxSlot* receiver,
                                                                      Sandbox::SandboxObject* giver,
                                                                      Sandbox::SandboxBehaviour*) {
  Sandbox::SandboxObject* tower = receiver ? receiver->sandboxObject() : nullptr;
  // Comes before the food test, so a touch by an object that is no food is tracked as well.
  ToyKit::TrackInteract(*this, giver, tower ? tower->path() : std::string());
  ChangeFoodState* food = FoodLookOf(giver);
  if (food == nullptr) return;
  // Changed before the save, so that the save finds the food already coated.
  food->SetCurrentState(ChangeFoodState::FoodState::Chocolate);
  ToyKit::SaveNow(*this, giver);
  SoundManager::PlaySound(soundEventName, soundsTF);
}

// ---- stand-alone over-cook look -----------------------------------------------------------------

void StartBBQ::Start() {
  _sandobj = GetComponent<Sandbox::SandboxObject>();
  _sp = GetComponentInChildren<engine::SpriteRenderer>();
  engine::SpriteRenderer* renderer = _sp.Get();
  if (renderer == nullptr) return;
  // The material is replaced before `material()` is read, so the progress values below come from
  // the over-cook material when it loads.
  if (auto* mat = Utilities::LoadByRelativePath<engine::Material>(ChangeFoodState::kOverCookMaterial, ""))
    renderer->SetSharedMaterial(mat);
  if (engine::Material* own = renderer->material()) {
    // The fields count from 1 and the shader's properties from 0: `_progress1` goes with
    // "_Progress0".
    _progress1 = own->GetFloat("_Progress0");
    _progress2 = own->GetFloat("_Progress1");
  }
}

// Runs the two phases one after the other, one step a call. With `addspeed` 3 a frame of 0.3 s
// adds 0.1, so both phases take about 6 s from zero. A step may pass 1 slightly; the excess is not
// carried into the second phase.
void StartBBQ::Grill(float deltaTime) {
  if (!_BeginBBQ) return;
  engine::SpriteRenderer* renderer = _sp.Get();
  engine::Material* own = renderer ? renderer->material() : nullptr;
  if (_progress1 < 1.0f) {
    _progress1 += deltaTime / addspeed;
    // The progress is counted even without a material, so the grilling still comes to its end.
    if (own) own->SetFloat("_Progress0", _progress1);
  } else if (_progress2 < 1.0f) {
    _progress2 += deltaTime / addspeed;
    if (own) own->SetFloat("_Progress1", _progress2);
  } else {
    // Reached on the call after the second phase fills up: grilling ends and the object stops
    // being a feed giver.
    _BeginBBQ = false;
    if (Sandbox::SandboxObject* obj = _sandobj.Get()) obj->configs().feed.isGiver = false;
  }
}

void StartBBQ::Update() { Grill(engine::Time::DeltaTime()); }

void StartBBQ::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(ChangeFoodState::kOverCookMaterial); }
