/*
 * Handles objects entering and leaving the tank. Placement runs the object's own fish-tank hooks,
 * plays one of two sounds and adds the object to `_upDownObjects`; removal runs the end hooks and
 * takes it out again. A coroutine begun in Start moves whatever is in that list, so placing and
 * removing just edit the list.
 */
#include "scenes/p103_farm/custom_action_after_place_fish_tank.h"

#include "pets/pet_base.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p103_farm/cooked.h"
#include "scenes/shared/toy_kit.h"
#include "scenes/shared/water_bobbing.h"
#include "sound/game_sound_manager.h"

namespace {

bool CookedFish(const Sandbox::SandboxObject& giver) {
  if (giver.variety() != "P103Fish") return false;
  const auto* cooked = giver.GetComponent<Runtime::P103::Cooked>();
  return cooked != nullptr && cooked->IsCooked();
}

// Decides the sound by variety: a cooked fish and a pet still in its egg do not bubble, nor does a
// variety not named here.
bool Bubbles(const Sandbox::SandboxObject& giver) {
  const std::string& variety = giver.variety();
  if (variety == "Animal") return true;
  if (variety == "P103Fish") return !CookedFish(giver);
  if (variety == "Pet") {
    const auto* pet = giver.GetComponentInChildren<PetBase>(true);
    return pet != nullptr && pet->petGrade() != Sandbox::PetGrade::Egg;
  }
  return false;
}

void Hooks(Sandbox::SandboxObject* giver, bool start, Sandbox::SandboxSlot* receiver,
           Sandbox::SandboxBehaviour* behaviour) {
  for (auto* hook : giver->GetComponents<Sandbox::ICustomActionAfterPlaceFishtank>()) {
    if (start)
      hook->StartCustomActionAfterPlaceFishtank(receiver, giver, behaviour);
    else
      hook->EndCustomActionAfterPlaceFishtank(receiver, giver, behaviour);
  }
}

}  // namespace

void CustomActionAfterPlaceFishTank::Start() {
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  if (!_sandboxObject) _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  // The coroutine works on the address of `_upDownObjects`, so that vector must stay in place
  // while it runs.
  StartCoroutine(WaterBobbing::Run(
      _sandboxObject, &_upDownObjects, [](Sandbox::SandboxObject& obj, float sine, engine::Vector2 saved) {
        // Height is computed from the saved one, so errors do not add up: saved at 1.0, the object
        // moves between 0.75 and 1.25. The current x is kept.
        obj.SetLocalPosition({obj.localPosition().x, saved.y + kAmplitude * sine});
      }));
}

void CustomActionAfterPlaceFishTank::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                                 Sandbox::SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  const bool adult = giver->variety() == "Adult";
  // A cooked fish gets no start hooks, but it still splashes and bobs.
  if (!adult && !CookedFish(*giver)) Hooks(giver, true, receiver, behaviour);
  SoundManager::PlaySound(Bubbles(*giver) ? kBubbleSound : kSplashSound,
                          ToyKit::SoundsOf(giver->transform()));
  if (!adult) WaterBobbing::Add(_upDownObjects, giver);
}

void CustomActionAfterPlaceFishTank::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                               Sandbox::SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  if (giver->variety() != "Adult") Hooks(giver, false, receiver, behaviour);
  WaterBobbing::Remove(_upDownObjects, giver);
}
