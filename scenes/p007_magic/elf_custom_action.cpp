/*
 * Moves an elf up to endPosY with a tween, playing a sound at take-off and its stop event at the
 * end. Start and the ground hook both lead to Fly, which takes the duration from FlightSeconds and
 * keeps the tween so that KillFlight and OnDestroy can end it. The plants' hook plays a skeleton
 * animation instead.
 */
#include "scenes/p007_magic/elf_custom_action.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

void ElfCustomAction::Start() {
  soundsTF = TransformUtility::GetChildByName(transform(), "Sounds");
  Sandbox::SandboxObject* elf = GetComponentInParent<Sandbox::SandboxObject>();
  if (elf == nullptr) return;
  const Sandbox::SandboxSlot* on = elf->belongSlot();
  using Tag = Sandbox::SandboxSlot::SlotTag;
  // An elf that belongs to no slot takes off too. soundsTF has to be looked up before this,
  // because Fly copies it.
  if (on == nullptr || on->slotTag() == Tag::Platform || on->slotTag() == Tag::Ground) Fly(elf->transform()->Position().y);
}

void ElfCustomAction::OnDestroy() { tween.Kill(); }

float ElfCustomAction::FlightSeconds(float curY) const {
  const float shortest = dur * 0.5f;
  if (endPosY <= 0.0f) {
    // The flight time is a share of the height: a height of 0 or below is a fault of the template.
    engine::Log::Error("ElfCustomAction", "endPosY must be above 0; the flight takes half of dur");
    return shortest;
  }
  // With dur 2 and endPosY 4, a start at 1 gives 2 * 3 / 4 = 1.5 seconds; a start at 3 gives 0.5,
  // raised to the minimum of 1. A start below 0 takes longer than dur.
  return std::max(dur * (endPosY - curY) / endPosY, shortest);
}

void ElfCustomAction::Fly(float curY) {
  if (curY >= endPosY) return;
  const std::string stop = flySoundEventName + "_Stop";
  SoundManager::PlaySound(flySoundEventName, soundsTF);
  engine::Ref<engine::Transform> at = soundsTF;
  // The callback holds copies of the event name and the transform reference, so it does not reach
  // back into this component when it runs.
  auto stopSound = [stop, at] { SoundManager::PlaySound(stop, at); };
  Sandbox::SandboxObject* elf = GetComponentInParent<Sandbox::SandboxObject>();
  engine::Transform* flier = elf ? elf->transform() : transform();
  // An earlier flight still running goes on; only the reference moves to the new one.
  tween = engine::DOMoveY(flier, endPosY, FlightSeconds(curY));
  tween.SetEase(easeCurve.AsEase()).OnComplete(stopSound).OnKill(stopSound);
}

void ElfCustomAction::KillFlight() { tween.Kill(); }

void ElfCustomAction::StartCustomActionAfterGround(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) Fly(giver->transform()->Position().y);
}

void CustomActionElfPlants::StartCustomActionAfterGround(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (playSkeletonAnimationOnce) playSkeletonAnimationOnce->PlayAni(true);
}
