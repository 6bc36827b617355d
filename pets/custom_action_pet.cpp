/*
 * Applies sandbox hooks to a pet: state changes, sounds, particles, droppings, and experience for
 * what it drinks. The pet is found in a different place for each hook: on the giver for landing,
 * sleeping and the toilet, on the receiver's object for dragging, and on this component's own
 * object for feeding and the fish tank bubbles. A drink starts tweens and a cup watcher on
 * entering, and its end hook must undo them. Eating and the toilet finish in delayed sequences,
 * which are killed with the component.
 */
#include "pets/custom_action_pet.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "flow/pages/platform_hooks.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "pets/pet_animation.h"
#include "pets/pet_base.h"
#include "pets/pet_exp_ui.h"
#include "pets/pet_feeding.h"
#include "pets/pet_food_item.h"
#include "pets/pet_services.h"
#include "pets/pet_state.h"
#include "pets/pet_utils.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"

namespace Sandbox {

using State = Sandbox::PetState;

namespace {

// Gives null both for a null object and for one without a PetBase, so hooks can pass their
// arguments in unchecked.
PetBase* PetOn(const SandboxObject* obj) { return obj ? obj->GetComponent<PetBase>() : nullptr; }

// Does nothing for a null pet or one without a state component, which lets callers skip both
// tests.
void ChangeState(PetBase* pet, State state) {
  if (pet && pet->PetState()) pet->PetState()->PetFsm().ChangeState(state);
}

// A null pet is not an egg, so callers that go on to use the pet test for null separately.
bool IsEgg(const PetBase* pet) { return pet && pet->petGrade() == PetGrade::Egg; }

}  // namespace

void CustomActionPet::Start() { _soundsTF = TransformUtility::GetChildByName(transform(), "Sounds"); }

// Works before Start as well, by searching again, and ends at the pet's own transform when there
// is no "Sounds" node.
engine::Transform* CustomActionPet::soundsTF() {
  if (_soundsTF) return _soundsTF.Get();
  engine::Transform* sounds = TransformUtility::GetChildByName(transform(), "Sounds");
  return sounds ? sounds : transform();
}

PetBase* CustomActionPet::Pet() const { return GetComponent<PetBase>(); }

// Part of the drain tween's id; the enter and end hooks both build it here so that the kill finds
// the right tween.
std::string CustomActionPet::PetHash() const {
  const PetBase* pet = Pet();
  return PetUtils::HashCode(pet ? static_cast<const engine::Object*>(pet->sandboxObject()) : nullptr);
}

void CustomActionPet::Update() {
  if (!onDrinkSoundStop.Empty()) onDrinkSoundStop.Invoke();
}

// The pending callbacks use this component through a plain pointer and must be stopped before it
// goes.
void CustomActionPet::OnDestroy() { PetUtils::KillSequences(sequenceList); }

void CustomActionPet::AddSequence(const engine::Sequence& sequence) { PetUtils::KeepSequence(sequenceList, sequence); }

// Names the effects that the landing and eating hooks play.
void CustomActionPet::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kObjectOnEffect);
  assets.push_back(kEatEffect);
  assets.push_back(kEatUnhappyEffect);
  assets.push_back(kEatHappyEffect);
}

// ---- Landing, dragging, sleeping ---------------------------------------------------------------

void CustomActionPet::StartCustomActionAfterGround(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  ChangeState(PetOn(giver), State::GroundIn);
  SandboxSlot* main = giver ? giver->mainSlot() : nullptr;
  // The particles go to the object of the giver's main slot, or to the giver itself when it has no
  // main slot; without a giver none are played.
  SandboxObject* pet = main ? main->sandboxObject() : giver;
  if (pet) Function::PlayParticleOnSandObject(kObjectOnEffect, pet->transform(), 100, 0.0f, true);
}

void CustomActionPet::StartCustomActionDrag(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  ChangeState(PetOn(receiver ? receiver->sandboxObject() : nullptr), State::Drop);
}

void CustomActionPet::EndCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  PetBase* pet = PetOn(receiver ? receiver->sandboxObject() : nullptr);
  // A pet that has already left Drop, for instance because it was put to sleep, keeps its new
  // state.
  if (pet && pet->PetCurrentState() == State::Drop) ChangeState(pet, State::Idle);
  // A pet taken from the picker list reports which kind and grade was picked.
  if (giver == nullptr || !SandboxBehaviourTypes::Is(giver->lastBehaviour().get(), BehaviourType::ScrollList)) return;
  const PetBase* picked = PetOn(giver);
  // Without a PetBase the grade counts as 0, and the report sends it plus one, so 0 is sent as 1.
  const int grade = picked ? static_cast<int>(picked->petGrade()) : 0;
  const std::string id = Extensions::UpdateObjectId(&giver->objectSerializeInfo()).value_or("");
  PlatformServices::Track("pick", {1, PetUtils::TemplateNameOfId(id), grade + 1});
}

void CustomActionPet::StartCustomActionSleep(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  PetBase* pet = PetOn(giver);
  // Eggs do not sleep, and returning here also keeps the sleeping flag off for them.
  if (pet == nullptr || IsEgg(pet)) return;
  ChangeState(pet, State::Sleep);
  giver->configs().sound.isAnimalSleeping = true;
}

void CustomActionPet::EndCustomActionSleep(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  // Clears the flag without testing for an egg or a pet, which is harmless where it was not set.
  if (giver) giver->configs().sound.isAnimalSleeping = false;
}

// ---- The pet toilet ----------------------------------------------------------------------------

void CustomActionPet::StartCustomActionShit(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) {
  // A restored scene runs the behaviour again, and this keeps it from adding a dropping on every
  // load.
  if (behaviour && behaviour->isDeserializing()) return;
  PetBase* pet = PetOn(giver);
  if (pet == nullptr || IsEgg(pet)) return;
  ChangeState(pet, State::Shit);
  engine::Ref<PetBase> petRef(pet);
  engine::Ref<SandboxSlot> toilet(receiver);
  engine::Sequence later = engine::Tweens::Sequence();
  // The state changes at once, while the sound and the dropping follow after 0.3 seconds, by which
  // time the pet is checked again.
  later.AppendInterval(0.3f).AppendCallback([this, petRef, toilet] {
    if (!petRef) return;
    SoundManager::PlaySound("P006PetRoom_poop", engine::Ref<engine::Transform>(soundsTF()));
    PetFeeding::LeaveDropping(*this, kPetShitPrefab, petRef->PetInfo().poopShit, toilet.Get(), petRef->transform());
  });
  // Kept with the pet's other pending calls, so that a pet gone by then leaves nothing.
  AddSequence(later);
}

// ---- Drinking ----------------------------------------------------------------------------------

void CustomActionPet::EnterCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  if (giver == nullptr || !giver->configs().feed.isLiquid) return;
  PetBase* pet = Pet();
  ChangeState(pet, State::IdleShow);
  SandboxObjectTween::DoLocalRotate(giver, 35.0f, 0.2f);
  SandboxAnalytics::Track("interact", {SandboxAnalytics::CurrentPage(GetArchitecture()), "2", giver->path(),
                                       receiver && receiver->sandboxObject() ? receiver->sandboxObject()->path() : ""});
  SoundManager::PlaySound("Common_Drink", engine::Ref<engine::Transform>(soundsTF()));
  // A liquid without a cup component counts as full and so gives its whole experience.
  float fillShare = 1.0f;
  if (IDrinkCup* cup = giver->GetComponent<IDrinkCup>()) {
    fillShare = cup->maxprogress() > 0.0f ? cup->liquidprogress() / cup->maxprogress() : 0.0f;
    // A cup at 2 of 4 has a share of 0.5 and passes 0.5 * 3.5 = 1.75, so a fuller cup gets a
    // larger value.
    cup->ChangeMatData("_Progress", -0.05f, "_Progress" + PetHash(), fillShare * 3.5f);
    _drinkWatchers.push_back(
        PetFeeding::WatchCup(onDrinkSoundStop, giver, engine::Ref<engine::Transform>(soundsTF())));
  }
  if (pet) PetAnimation::Play(pet->PetAnimator(), "aniEat");
  // Experience follows the share that was in the cup on entering and is cut to a whole number: 5
  // at a share of 0.5 gives 2.5 and counts as 2.
  if (const PetFoodItem* item = giver->GetComponent<PetFoodItem>(); item && pet)
    pet->DoRealEat(static_cast<int>(static_cast<float>(item->exp) * fillShare));
}

void CustomActionPet::RemoveDrinkWatchers() {
  for (int id : _drinkWatchers) onDrinkSoundStop.Remove(id);
  _drinkWatchers.clear();
}

void CustomActionPet::EndCustomActionFeed(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  if (giver == nullptr || !giver->configs().feed.isLiquid) return;
  // A drink that ends before the cup runs dry leaves no watcher behind.
  RemoveDrinkWatchers();
  if (giver->variety() == "LiquidCup") {
    SandboxObjectTween::DoLocalRotate(giver, 0.0f, 0.2f);
    // Ends the draining under the id used on entering, so a drink broken off leaves the rest in
    // the cup.
    engine::Tweens::Kill("_Progress" + PetHash());
    SoundManager::PlaySound("Common_Drink_Stop", engine::Ref<engine::Transform>(soundsTF()));
  }
  PetBase* pet = Pet();
  // The cup is already upright and silent at this point; what follows concerns the pet alone.
  if (pet == nullptr) return;
  // Stops the pet's own drink tween before its experience display is hidden and the previous state
  // returns.
  engine::Tweens::Kill(pet->DrinkTweenId(), false);
  if (pet->petExpUI) pet->petExpUI->ShowUI(false);
  if (pet->PetState()) ChangeState(pet, pet->PetState()->PetFsm().LastState());
}

// ---- Eating ------------------------------------------------------------------------------------

void CustomActionPet::StartCustomActionFeed(SandboxSlot*, SandboxObject* giver, SandboxBehaviour* behaviour) {
  // Done before the checks, so the behaviour is over even when the food is refused.
  if (behaviour) behaviour->End();
  PetBase* pet = Pet();
  if (giver == nullptr || pet == nullptr) return;
  if (PetFeeding::IsPackedSnack(*giver)) return;
  // Cups are handled by the enter and end hooks, so here they are just put back down.
  if (giver->variety() == "LiquidCup") {
    PetFeeding::DropAtItsPlace(giver);
    return;
  }
  // The object to eat may differ from the giver or be null, so the rest of the hook uses this
  // result.
  SandboxObject* food = PetFeeding::TakeFood(*giver);
  if (food == nullptr) return;
  PetFeeding::ClearDropping(*food);
  SoundManager::PlaySound("Common_PetEating", engine::Ref<engine::Transform>(soundsTF()));
  engine::Ref<engine::Transform> mouth(TransformUtility::GetChildByNameRecursively(pet->transform(), "Mouth"));
  PetFeeding::PlayAtMouth(kEatEffect, pet->transform(), mouth.Get());
  // The food is gone when the meal ends: whether it was bad is read now.
  const bool badFood = food->configs().feed.isBadFood;
  // The state component is handed the food while it still exists; consuming it is left to the last
  // step.
  if (pet->PetState()) pet->PetState()->OnFoodEnter(food->gameObject());
  engine::Ref<engine::Transform> petTf(pet->transform());
  // The reaction comes two seconds after the bite and is dropped if the pet's transform is gone by
  // then; the mouth is held by Ref for the same reason.
  AddSequence(Function::DelayCall(2.0f, [this, badFood, petTf, mouth] {
    if (!petTf) return;
    PetFeeding::PlayAtMouth(badFood ? kEatUnhappyEffect : kEatHappyEffect, petTf.Get(), mouth.Get());
    SoundManager::PlaySound(badFood ? "Common_BadFood" : "Particle_DressUp", engine::Ref<engine::Transform>(soundsTF()));
  }));
  PetFeeding::ConsumeFood(*this, *food);
}

// ---- Fish tank ---------------------------------------------------------------------------------

void CustomActionPet::SetBubbles(SandboxObject* giver, bool active) {
  const PetBase* pet = Pet();
  if (pet == nullptr || IsEgg(pet) || giver == nullptr || giver->mainSlot() == nullptr) return;
  const std::string& size = pet->PetInfo().petSize;
  // Size "0" uses the first bubble node and "1" the second; for other sizes no bubbles are
  // switched.
  const char* node = size == "0" ? "PetBubblesInWater001" : size == "1" ? "PetBubblesInWater002" : nullptr;
  if (node == nullptr) return;
  if (engine::Transform* bubbles = TransformUtility::GetChildByNameRecursively(giver->mainSlot()->transform(), node))
    bubbles->gameObject()->SetActive(active);
}

void CustomActionPet::StartCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  SetBubbles(giver, true);
}

// Uses the same lookup as the start hook, so the node that was shown is the one hidden, provided
// the pet's size has not changed.
void CustomActionPet::EndCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  SetBubbles(giver, false);
}

}  // namespace Sandbox
