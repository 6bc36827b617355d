/*
 * Turns sandbox hooks into state changes, sounds, effects and tweens on one animal. In the drag,
 * sleep, toilet and fish tank hooks the giver is the animal, whereas in the feed hooks it is the
 * food or drink and the receiver's object is the animal. Drinking is spread over an enter and an
 * end hook that share a tween id and a list of watchers, while eating runs from one hook with a
 * delayed ending. Delayed calls are kept in sequenceList and killed when the component is
 * destroyed.
 */
#include "pets/custom_action_animal.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "pets/animal_state.h"
#include "pets/pet_animation.h"
#include "pets/pet_feeding.h"
#include "pets/pet_services.h"
#include "pets/pet_utils.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"

namespace Sandbox {

using State = AnimalState::State;

void CustomActionAnimal::Start() { FindParts(); }

void CustomActionAnimal::FindParts() {
  _soundsTF = TransformUtility::GetChildByName(transform(), "Sounds");
  _state = GetComponentInChildren<AnimalState>(true);
}

// Falls back from the cached node to a new search and then to the animal's own transform, so the
// result is not null and also works before Start.
engine::Transform* CustomActionAnimal::soundsTF() {
  if (_soundsTF) return _soundsTF.Get();
  engine::Transform* sounds = TransformUtility::GetChildByName(transform(), "Sounds");
  return sounds ? sounds : transform();
}

// Looks for the parts again when no state is known, so a hook that comes before Start still takes
// effect. The number must be a value of AnimalState::State.
void CustomActionAnimal::ChangeState(int state) {
  if (!_state) FindParts();
  if (_state) _state->PetFsm().ChangeState(static_cast<State>(state));
}

// Goes into the id of the drain tween, so that ending one animal's drink does not stop another's.
// Enter and end must build the same id.
std::string CustomActionAnimal::Hash() const {
  const SandboxObject* obj = GetComponent<SandboxObject>();
  return PetUtils::HashCode(obj);
}

void CustomActionAnimal::Update() {
  // Polls the cup watchers once per frame, and only while a drink has registered some.
  if (!onDrinkSoundStop.Empty()) onDrinkSoundStop.Invoke();
}

// The delayed callbacks capture this component by plain pointer, so they must not outlive it.
void CustomActionAnimal::OnDestroy() { PetUtils::KillSequences(sequenceList); }

void CustomActionAnimal::AddSequence(const engine::Sequence& sequence) { PetUtils::KeepSequence(sequenceList, sequence); }

// Reads the flag set by the sleep hooks, not the state machine, from the receiver's object or,
// without a receiver, from the object this component sits on.
bool CustomActionAnimal::Sleeps(const SandboxSlot* receiver) const {
  const SandboxObject* animal = receiver ? receiver->sandboxObject() : GetComponent<SandboxObject>();
  return animal && animal->configs().sound.isAnimalSleeping;
}

// ---- Landing, dragging, sleeping ---------------------------------------------------------------

void CustomActionAnimal::StartCustomActionAfterGround(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  ChangeState(static_cast<int>(State::GroundIn));
}

void CustomActionAnimal::StartCustomActionDrag(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  // An animal in the hand cannot eat; the end of the drag allows it again.
  if (giver) giver->configs().feed.canEat = false;
  ChangeState(static_cast<int>(State::Drop));
}

void CustomActionAnimal::EndCustomActionDrag(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  if (giver) giver->configs().feed.canEat = true;
  // Only an animal still in Drop returns to Idle, so a state set meanwhile, such as Sleep, is
  // kept.
  if (_state && _state->PetCurrentState() == State::Drop) ChangeState(static_cast<int>(State::Idle));
}

void CustomActionAnimal::StartCustomActionSleep(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  ChangeState(static_cast<int>(State::Sleep));
  if (giver) giver->configs().sound.isAnimalSleeping = true;
}

// Clears the flag but leaves the state alone; the next hook that sets a state ends the sleeping
// clip.
void CustomActionAnimal::EndCustomActionSleep(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  if (giver) giver->configs().sound.isAnimalSleeping = false;
}

// ---- The pet toilet ----------------------------------------------------------------------------

void CustomActionAnimal::StartCustomActionShit(SandboxSlot* receiver, SandboxObject* giver,
                                               SandboxBehaviour* behaviour) {
  // Restoring a saved scene replays the behaviour, and without this check each load would leave a
  // new dropping.
  if (behaviour && behaviour->isDeserializing()) return;
  if (giver == nullptr) return;
  // Fish are told apart by "Fish" in the object's name, which chooses both the prefab and the
  // dropping's name.
  const bool fish = giver->Name().find("Fish") != std::string::npos;
  engine::Ref<SandboxObject> animal(giver);
  engine::Ref<SandboxSlot> toilet(receiver);
  engine::Sequence next = engine::Tweens::Sequence();
  // The callback runs from the sequence, not within this hook, so both objects are held by Ref and
  // the animal is checked again.
  next.AppendCallback([this, fish, animal, toilet] {
    if (!animal) return;
    PetFeeding::LeaveDropping(*this, fish ? kFishShitPrefab : kPetShitPrefab, fish ? "Shit010" : "shit001",
                              toilet.Get(), animal->transform());
  });
  // Kept with the other pending calls, so that an animal gone by then leaves nothing.
  AddSequence(next);
}

// ---- Drinking ----------------------------------------------------------------------------------

void CustomActionAnimal::EnterCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  if (giver == nullptr || Sleeps(receiver) || !giver->configs().feed.isLiquid) return;
  ChangeState(static_cast<int>(State::IdleShow));
  if (_state) PetAnimation::Play(_state->animator.Get(), "aniEat");
  // Other liquids get the drinking animation alone; the tilt, the sounds and the draining belong
  // to cups.
  if (giver->variety() != "LiquidCup") return;
  SandboxObjectTween::DoLocalRotate(giver, 35.0f, 0.2f);
  SandboxAnalytics::Track("interact", {SandboxAnalytics::CurrentPage(GetArchitecture()), "2", giver->path(),
                                       receiver && receiver->sandboxObject() ? receiver->sandboxObject()->path() : ""});
  SoundManager::PlaySound("Common_Drink", engine::Ref<engine::Transform>(soundsTF()));
  if (IDrinkCup* cup = giver->GetComponent<IDrinkCup>()) {
    // The share left in the cup, taken as 0 when the maximum is not positive, which avoids a
    // division by zero.
    const float share = cup->maxprogress() > 0.0f ? cup->liquidprogress() / cup->maxprogress() : 0.0f;
    // The last argument grows with the share: a full cup gives 3.5 and a half-full one 0.5 * 3.5 =
    // 1.75.
    cup->ChangeMatData("_Progress", -0.05f, "_Progress" + Hash(), share * 3.5f);
    // The id is kept so that the watcher can be removed when the drink ends before the cup is
    // empty.
    _drinkWatchers.push_back(PetFeeding::WatchCup(onDrinkSoundStop, giver, engine::Ref<engine::Transform>(soundsTF())));
  }
}

void CustomActionAnimal::RemoveDrinkWatchers() {
  for (int id : _drinkWatchers) onDrinkSoundStop.Remove(id);
  _drinkWatchers.clear();
}

void CustomActionAnimal::EndCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  if (giver == nullptr || Sleeps(receiver) || !giver->configs().feed.isLiquid) return;
  RemoveDrinkWatchers();
  if (giver->variety() == "LiquidCup") {
    SandboxObjectTween::DoLocalRotate(giver, 0.0f, 0.2f);
    // Stops the drain started on entering, found by the same id, so the rest stays in the cup.
    engine::Tweens::Kill("_Progress" + Hash());
    SoundManager::PlaySound("Common_Drink_Stop", engine::Ref<engine::Transform>(soundsTF()));
  }
  if (_state) ChangeState(static_cast<int>(_state->PetFsm().LastState()));
}

// ---- Eating ------------------------------------------------------------------------------------

void CustomActionAnimal::StartCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) {
  // The behaviour is ended before any of the checks, so each early return below leaves it finished
  // too.
  if (behaviour) behaviour->End();
  if (giver == nullptr) return;
  if (PetFeeding::IsPackedSnack(*giver)) return;
  SandboxObject* animal = receiver ? receiver->sandboxObject() : GetComponent<SandboxObject>();
  // A cup is drunk through the enter hook and a sleeping animal does not eat, so in both cases the
  // giver is put down instead.
  if (giver->variety() == "LiquidCup" || Sleeps(receiver)) {
    PetFeeding::DropAtItsPlace(giver);
    return;
  }
  const std::string kind = animal ? animal->subvariety() : std::string();
  // The service is a callback that may be unset, so it is tested before it is called; a dog it
  // reports as busy leaves the food.
  if (kind == "Dog" && PetServices::dogShitting && PetServices::dogShitting(*animal)) {
    PetFeeding::DropAtItsPlace(giver);
    return;
  }
  // From here on the code works with the object returned, which may be null, and no longer with
  // the giver.
  SandboxObject* food = PetFeeding::TakeFood(*giver);
  if (food == nullptr) return;
  PetFeeding::ClearDropping(*food);
  SoundManager::PlaySound("Common_PetEating", engine::Ref<engine::Transform>(soundsTF()));
  engine::Transform* owner = animal ? animal->transform() : transform();
  engine::Ref<engine::Transform> mouth(TransformUtility::GetChildByNameRecursively(owner, "Mouth"));
  PetFeeding::PlayAtMouth("Particles/Prefabs/Common/Npc/NpcEat.prefab", owner, mouth.Get());
  // Other kinds keep their current state and get just the sound and the particles.
  if (kind == "Horse" || kind == "Dog") ChangeState(static_cast<int>(State::Eat));
  // The food is gone when the meal ends: whether it was bad is read now.
  const bool badFood = food->configs().feed.isBadFood;
  engine::Ref<SandboxObject> animalRef(animal);
  // Two seconds later the animal may be gone, so it is checked first; then the horse's or dog's
  // service is told and the happy or unhappy effect follows.
  AddSequence(Function::DelayCall(2.0f, [this, kind, badFood, animalRef, mouth] {
    if (!animalRef) return;
    if (kind == "Horse" && PetServices::horseTryToCreateShit) PetServices::horseTryToCreateShit(*animalRef);
    if (kind == "Dog" && PetServices::dogTryToCreateShit) PetServices::dogTryToCreateShit(*animalRef);
    PetFeeding::PlayAtMouth(badFood ? "Particles/Prefabs/Common/Pet/PetEatUnHappy.prefab"
                                    : "Particles/Prefabs/Common/Npc/NpcEatHappy.prefab",
                            animalRef->transform(), mouth.Get());
    SoundManager::PlaySound(badFood ? "P004Garden_bad_food" : "Particle_DressUp",
                            engine::Ref<engine::Transform>(soundsTF()));
  }));
  // Comes last because the steps above still read the food.
  PetFeeding::ConsumeFood(*this, *food);
}

// ---- Fish tank ---------------------------------------------------------------------------------

void CustomActionAnimal::SetFishBubble(SandboxObject* giver, bool active) {
  // A giver without a main slot, or a slot without the bubble node, is passed over silently.
  if (giver == nullptr || giver->mainSlot() == nullptr) return;
  if (engine::Transform* bubble = TransformUtility::GetChildByNameRecursively(giver->mainSlot()->transform(), "P103_FishBubble"))
    bubble->gameObject()->SetActive(active);
}

void CustomActionAnimal::StartCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  SetFishBubble(giver, true);
}

void CustomActionAnimal::EndCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  SetFishBubble(giver, false);
}

}  // namespace Sandbox
