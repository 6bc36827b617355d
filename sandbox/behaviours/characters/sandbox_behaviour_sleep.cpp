/*
 * Puts a sleeper into a bed or tent slot and brings it to one configured place and angle. OnStart
 * does this with a slide and a turn in one sequence, whose completion masks and saves the sleeper;
 * Deserialize sets the same end values directly. OnEnd stops the movement and tells the hooks of
 * both sides.
 */
#include "sandbox/behaviours/characters/sandbox_behaviour_sleep.h"

#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

namespace {

using ObjectBehaviourSupport::CallHooks;
using Tag = SandboxSlot::SlotTag;

constexpr float kSlideSpeed = 15.0f;
constexpr float kTurnSeconds = 0.2f;

// A doll whose main slot's generator reports a child's body; false without a generator.
bool HasChildsBody(const SandboxObject& doll) {
  // Anything but a doll is turned away here, so a pet or an animal does not pass as a child in a
  // tent.
  if (doll.variety() != "Adult") return false;
  const IDeployersGenerator* generator = IDeployersGenerator::On(doll.mainSlot());
  return generator != nullptr && !generator->IsAdult();
}

}  // namespace

bool SandboxBehaviourSleep::Filter() {
  SandboxSlot* bed = receiver();
  SandboxObject* sleeper = giver();
  if (bed == nullptr || sleeper == nullptr || !sleeper->configs().sleep.isGiver) return false;
  if (bed->slotTag() == Tag::Bed) return true;
  return bed->slotTag() == Tag::Tent && HasChildsBody(*sleeper);
}

bool SandboxBehaviourSleep::Overlap() {
  return giver() != nullptr && ObjectBehaviourSupport::SlotContains(receiver(), giver()->mainSlot());
}

bool SandboxBehaviourSleep::IsEnabled() { return receiver() != nullptr && !receiver()->isFull(); }

void SandboxBehaviourSleep::OnStart(const BehaviourArgs*) {
  SandboxSlot* bed = receiver();
  SandboxObject* sleeper = giver();
  if (bed == nullptr || sleeper == nullptr) return;
  // A slide left from an earlier start would pull the sleeper against the new one.
  tween.Kill();
  bed->AddObject(sleeper, true);
  // The configured offset is the whole target, not an addition to a nearest point: wherever the
  // sleeper was dropped, it ends at the same local place.
  engine::Tween slide = SandboxObjectTween::DoLocalConstantMove(sleeper, sleeper->configs().sleep.sleepOffset, 0.0f,
                                                                kSlideSpeed);
  slide.SetEase(engine::Ease::InSine);
  engine::Sequence lieDown = engine::Tweens::Sequence();
  // The turn runs beside the slide, and the sequence completes with the longer of the two: a slide
  // of 0.1 seconds still waits for the 0.2 second turn before the sleeper is saved.
  lieDown.Append(slide).Join(SandboxObjectTween::DoLocalRotate(sleeper, 0.0f, kTurnSeconds));
  tween = lieDown;
  tween.OnComplete(ObjectBehaviourSupport::MaskAndSaveOnArrival(*this, true));
  CallHooks<ICustomActionSleep>(bed->sandboxObject(), &ICustomActionSleep::StartCustomActionSleep, bed, sleeper, this);
  CallHooks<ICustomActionSleep>(sleeper, &ICustomActionSleep::StartCustomActionSleep, bed, sleeper, this);
}

void SandboxBehaviourSleep::OnEnd() {
  tween.Kill();
  SandboxSlot* bed = receiver();
  if (bed == nullptr) return;
  CallHooks<ICustomActionSleep>(bed->sandboxObject(), &ICustomActionSleep::EndCustomActionSleep, bed, giver(), this);
  CallHooks<ICustomActionSleep>(giver(), &ICustomActionSleep::EndCustomActionSleep, bed, giver(), this);
}

void SandboxBehaviourSleep::Deserialize() {
  SandboxSlot* bed = receiver();
  SandboxObject* sleeper = giver();
  if (bed == nullptr || sleeper == nullptr) return;
  bed->AddObject(sleeper, true);
  // The place comes from the configuration and not from the saved position, so a changed
  // sleepOffset also moves sleepers of older saves.
  sleeper->SetLocalPosition(sleeper->configs().sleep.sleepOffset);
  sleeper->SetLocalEulerAngles(0.0f);
  // With no sequence to complete, the mask has to be set here.
  ObjectBehaviourSupport::ApplySlotMask(bed, sleeper);
  // Saved scenes have always woken only the sleeper's own hooks; the bed's stay silent.
  CallHooks<ICustomActionSleep>(sleeper, &ICustomActionSleep::StartCustomActionSleep, bed, sleeper, this);
}

}  // namespace Sandbox
