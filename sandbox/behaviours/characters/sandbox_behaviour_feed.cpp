/*
 * Pairs a food object, the giver, with a mouth slot, the receiver, and turns the stages of that
 * pairing into hook calls. Filter tests whether this kind of eater takes this kind of food,
 * Overlap tests the positions, and IsEnabled tests conditions such as a full mouth or a sleeping
 * pet. Enter and start reach the eater's hooks only, while the end reaches the food's as well. No
 * state is kept here between calls.
 */
#include "sandbox/behaviours/characters/sandbox_behaviour_feed.h"

#include <string>

#include "sandbox/behaviours/characters/i_pet_base.h"
#include "sandbox/behaviours/characters/i_pet_snack.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

namespace {

using ObjectBehaviourSupport::CallHooks;
using ObjectBehaviourSupport::SlotContains;
using PetState = IPetBase::PetState;

bool IsHorse(const SandboxObject& eater) { return eater.subvariety() == "Horse"; }

// A pet eats only once hatched, and only while idle, showing off, landing or dancing.
bool PetMayEat(const SandboxObject& pet) {
  const auto* base = pet.gameObject()->GetComponent<IPetBase>();
  if (base == nullptr || base->petGrade() == IPetBase::PetGrade::Egg) return false;
  switch (base->PetCurrentState()) {
    case PetState::Idle:
    case PetState::IdleShow:
    case PetState::GroundIn:
    case PetState::Dance:
      return true;
    // Eat, Shit, Drop, Sleep and Jump refuse food, as would a state added later until it is listed
    // above.
    default:
      return false;
  }
}

}  // namespace

bool SandboxBehaviourFeed::Filter() {
  SandboxSlot* mouth = receiver();
  SandboxObject* food = giver();
  SandboxObject* eater = mouth ? mouth->sandboxObject() : nullptr;
  if (eater == nullptr || food == nullptr) return false;
  const auto& feed = food->configs().feed;
  const std::string& variety = eater->variety();
  if (variety == "Pet" || variety == "Animal") {
    if (!feed.isGiver || !feed.pEat) return false;
    // Forage needs pEat as well, and a horse is not limited to forage: it takes other food that
    // has pEat set.
    if (!IsHorse(*eater) && food->variety() == "HorseForage") return false;
  } else if (variety == "Adult") {
    if (!feed.isGiver || !feed.manEat) return false;
  } else {
    return false;
  }
  if (mouth->slotTag() != SandboxSlot::SlotTag::Mouth) return false;
  // A snack object without the snack component cannot show that it is open, so it is refused;
  // other food skips this test.
  if (food->variety() == "Snack") {
    const auto* snack = food->gameObject()->GetComponent<IPetSnack>();
    return snack != nullptr && snack->curStatus() == IPetSnack::PetFoodStatus::Edible;
  }
  return true;
}

bool SandboxBehaviourFeed::Overlap() {
  SandboxSlot* mouth = receiver();
  SandboxSlot* food = giver() ? giver()->mainSlot() : nullptr;
  if (mouth == nullptr) return false;
  // Either containment is enough, so food whose main slot lies on the eater's body counts even
  // when it misses the mouth itself.
  return SlotContains(food, mouth) || SlotContains(mouth->main(), food);
}

bool SandboxBehaviourFeed::IsEnabled() {
  SandboxSlot* mouth = receiver();
  SandboxObject* food = giver();
  SandboxObject* eater = mouth ? mouth->sandboxObject() : nullptr;
  if (eater == nullptr || food == nullptr) return false;
  if (!food->configs().feed.canEat || !eater->configs().feed.canEat) return false;
  if (mouth->isFull()) return false;
  const std::string& variety = eater->variety();
  // Only pets have a state to check; an adult or an animal passes here whatever it is doing.
  if (variety == "Pet") return PetMayEat(*eater);
  return variety == "Adult" || variety == "Animal";
}

void SandboxBehaviourFeed::OnEnter(const BehaviourArgs*) {
  CallHooks<ICustomActionFeed>(receiver()->sandboxObject(), &ICustomActionFeed::EnterCustomActionFeed, receiver(),
                               giver(), this);
}

void SandboxBehaviourFeed::OnStart(const BehaviourArgs*) {
  CallHooks<ICustomActionFeed>(receiver()->sandboxObject(), &ICustomActionFeed::StartCustomActionFeed, receiver(),
                               giver(), this);
}

void SandboxBehaviourFeed::OnEnd() {
  // The food finishes first, then the eater.
  CallHooks<ICustomActionFeed>(giver(), &ICustomActionFeed::EndCustomActionFeed, receiver(), giver(), this);
  CallHooks<ICustomActionFeed>(receiver()->sandboxObject(), &ICustomActionFeed::EndCustomActionFeed, receiver(),
                               giver(), this);
}

}  // namespace Sandbox
