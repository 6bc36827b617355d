/*
 * Seats a sitter in two stages: OnStart puts it into the slot and begins a glide, and the arrival
 * callback masks and saves it. CallSitHooks passes enter, start and end on to the sit hooks of
 * both objects. Deserialize reaches the same end state at once from the saved position, so a
 * change to the seating has to be made on both paths.
 */
#include "sandbox/behaviours/characters/sandbox_behaviour_sit.h"

#include "engine/tween/ease.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

namespace Sandbox {

namespace {

using ObjectBehaviourSupport::CallHooks;

constexpr float kGlideSpeed = 15.0f;

}  // namespace

bool SandboxBehaviourSit::Filter() {
  SandboxSlot* seat = receiver();
  SandboxObject* sitter = giver();
  return seat != nullptr && sitter != nullptr && sitter->configs().sit.isGiver &&
         seat->slotTag() == SandboxSlot::SlotTag::Seat;
}

bool SandboxBehaviourSit::Overlap() {
  return ObjectBehaviourSupport::GiverInsideReceiver(receiver(), giver());
}

bool SandboxBehaviourSit::IsEnabled() {
  SandboxSlot* seat = receiver();
  SandboxObject* sitter = giver();
  if (seat == nullptr || sitter == nullptr || seat->isFull()) return false;
  // Without a doll a free place is enough; the test below concerns dolls.
  if (!ObjectBehaviourSupport::CarriesAdult(sitter)) return true;
  // No doll on a chair that a doll holds; the seat's own object may be anything.
  SandboxObject* seatObject = seat->sandboxObject();
  return seatObject == nullptr || !SandboxObjectExtensions::CheckIsBelongToTargetObj(seatObject, "Adult");
}

void SandboxBehaviourSit::CallSitHooks(void (ICustomActionSit::*method)(SandboxSlot*, SandboxObject*,
                                                                        SandboxBehaviour*)) {
  CallHooks<ICustomActionSit>(giver(), method, receiver(), giver(), this);
  CallHooks<ICustomActionSit>(receiver()->sandboxObject(), method, receiver(), giver(), this);
}

void SandboxBehaviourSit::OnEnter(const BehaviourArgs*) { CallSitHooks(&ICustomActionSit::EnterCustomActionSit); }

void SandboxBehaviourSit::OnStart(const BehaviourArgs*) {
  SandboxSlot* seat = receiver();
  SandboxObject* sitter = giver();
  if (seat == nullptr || sitter == nullptr) return;
  tween.Kill();
  // The sitter joins the slot before the target is worked out, because both the target and the
  // glide are in local coordinates.
  seat->AddObject(sitter, true);
  // The offset is added to the nearest seat point: a point of (1, 0) with an offset of (0, 0.5)
  // gives (1, 0.5).
  const engine::Vector2 target = seat->ClosestLocalPoint(sitter, false, false) + sitter->configs().sit.sitOffset;
  tween = SandboxObjectTween::DoLocalConstantMove(sitter, target, 0.0f, kGlideSpeed);
  tween.SetEase(engine::Ease::InSine);
  // Saving waits for the arrival; a save during the glide would store a point on the way, and
  // Deserialize would seat the sitter there.
  tween.OnComplete(ObjectBehaviourSupport::MaskAndSaveOnArrival(*this, true));
  CallSitHooks(&ICustomActionSit::StartCustomActionSit);
  // A doll speaks through its own sit hook instead.
  if (sitter->variety() != "Adult")
    SoundManager::PlaySound(ObjectBehaviourSupport::LandingSoundName(sitter->configs()),
                            engine::Ref<engine::Transform>(ObjectBehaviourSupport::SoundParent(sitter)));
}

void SandboxBehaviourSit::OnEnd() {
  // Comes before the null test, so the glide stops even when the seat or the sitter is gone.
  tween.Kill();
  if (receiver() == nullptr || giver() == nullptr) return;
  CallSitHooks(&ICustomActionSit::EndCustomActionSit);
}

void SandboxBehaviourSit::Deserialize() {
  SandboxSlot* seat = receiver();
  SandboxObject* sitter = giver();
  if (seat == nullptr || sitter == nullptr) return;
  seat->AddObject(sitter, true);
  const auto& saved = sitter->objectSerializeInfo().LocalPosition;
  // The saved point already contains sitOffset, so it is not added again. Without a saved point
  // the sitter keeps its current local position.
  sitter->SetLocalPosition(saved ? engine::Vector2(saved->X, saved->Y) : sitter->localPosition());
  sitter->SetLocalEulerAngles(sitter->initialLocalEulerAngles());
  // No glide runs here, so the mask that the arrival callback would set is set directly.
  ObjectBehaviourSupport::ApplySlotMask(seat, sitter);
  // The sitter takes its pose (enter) without the sounds of its start hook; the seat starts.
  CallHooks<ICustomActionSit>(sitter, &ICustomActionSit::EnterCustomActionSit, seat, sitter, this);
  CallHooks<ICustomActionSit>(seat->sandboxObject(), &ICustomActionSit::StartCustomActionSit, seat, sitter, this);
}

}  // namespace Sandbox
