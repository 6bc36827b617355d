/*
 * Runs an endless tween sequence per placed object, made of a punch callback, a rise and a fall.
 * The sequence is registered under an id built from the object, which is how
 * EndCustomActionAfterPlace finds and kills it. Punch animates the main slot of the receiver's
 * owner under a separate id, so objects sharing a receiver also share its punch.
 */
#include "scenes/p006_pet_room/custom_action_after_place_trampoline.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"

namespace {
constexpr const char* kTag = "CustomActionAfterPlaceTrampoline";
}

std::string CustomActionAfterPlaceTrampoline::BounceId(const Sandbox::SandboxObject* giver) {
  return std::string(kTag) + "_" + std::to_string(giver ? giver->GetInstanceID() : 0);
}

std::string CustomActionAfterPlaceTrampoline::PunchId(const Sandbox::SandboxSlot* receiver) {
  // No underscore here, unlike BounceId: instance id 42 gives a name ending in "Trampoline42" for
  // a punch and "Trampoline_42" for a bounce, so the two cannot be mixed up.
  return std::string(kTag) + std::to_string(receiver ? receiver->GetInstanceID() : 0);
}

void CustomActionAfterPlaceTrampoline::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                                   Sandbox::SandboxObject* giver,
                                                                   Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const std::string id = BounceId(giver);
  // Placing the same object again would otherwise leave two endless bounces adding up on it.
  engine::Tweens::Kill(id);
  engine::Ref<CustomActionAfterPlaceTrampoline> self = this;
  engine::Ref<Sandbox::SandboxSlot> seat = receiver;
  engine::Sequence bounce = engine::Tweens::Sequence();
  // As the first step inside the sequence, the punch is repeated with every loop.
  bounce.AppendCallback([self, seat] {
    if (CustomActionAfterPlaceTrampoline* trampoline = self.Get()) trampoline->Punch(seat.Get());
  });
  // The moves are relative and cancel out: with the defaults, 2 up in half a second, then 2 down
  // in the next, so loops do not drift.
  bounce.Append(Sandbox::SandboxObjectTween::DoBlendableLocalMove(giver, {0, delta}, duration * 0.5f)
                    .SetEase(engine::Ease::OutSine));
  bounce.Append(Sandbox::SandboxObjectTween::DoBlendableLocalMove(giver, {0, -delta}, duration * 0.5f)
                    .SetEase(engine::Ease::InSine));
  bounce.SetLoops(-1, engine::LoopType::Restart);
  bounce.SetId(id);
}

void CustomActionAfterPlaceTrampoline::Punch(Sandbox::SandboxSlot* receiver) {
  if (receiver == nullptr) return;
  const std::string id = PunchId(receiver);
  engine::Tweens::Kill(id);
  Sandbox::SandboxObject* owner = receiver->sandboxObject();
  Sandbox::SandboxSlot* mat = owner ? owner->mainSlot() : nullptr;
  if (mat != nullptr) {
    const engine::Vector2 scale = mat->initialLocalScale();
    // A punch killed halfway leaves the mat at some in-between scale, so it is reset before the
    // next one starts from it.
    mat->SetLocalScale(scale);
    engine::DOPunchScale(mat->transform(), {scale.x * 0.1f, scale.y * 0.1f, 0}, 0.2f, 10, 1.0f).SetId(id);
  }
  // The sound does not depend on the mat: an owner without a main slot still gets it.
  ToyKit::PlayAtSounds(transform(), kJumpSound);
}

void CustomActionAfterPlaceTrampoline::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) engine::Tweens::Kill(BounceId(giver));
}
