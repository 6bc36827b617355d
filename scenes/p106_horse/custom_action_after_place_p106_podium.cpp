/*
 * Runs the placing and leaving hooks of a set of slots around one shared head count, which decides
 * when the light goes on and off. An arrival adds one and sets off dance, burst and sound; a
 * departure ends the dance and counts afresh from the slots in `containers`.
 */
#include "scenes/p106_horse/custom_action_after_place_p106_podium.h"

#include "engine/core/game_object.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

void CustomActionAfterPlaceP106Podium::StartCustomActionAfterPlace(SandboxSlot* receiver,
                                                                   SandboxObject* giver,
                                                                   Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr) return;
  ++_objCount;
  ToyKit::StartPodiumDance(*this, *giver);
  // The slot's object name picks the burst: "Container1" gets particlePath1, a slot of any other
  // name particlePath2.
  const std::string& path = receiver->gameObject()->Name() == "Container1" ? particlePath1 : particlePath2;
  engine::Transform* at = TransformUtility::GetChildByName(receiver->transform(), "Particle");
  Function::PlayParticleOnSandObject(path, at ? at : giver->transform(), engine::Vector3::Zero(), 100, 0.0f,
                                     true);
  SoundManager::PlaySound(celebrateSoundEventName, soundsTf);
  // Only the step from 0 to 1 turns the light on, so a second arrival does not start its animation
  // over.
  if (_objCount == 1) ShowLight(true);
}

void CustomActionAfterPlaceP106Podium::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) ToyKit::EndPodiumDance(*this, *giver);
  // Those still standing there, the leaving one excluded.
  _objCount = 0;
  // Counted anew, not decremented: with three standing and one of them leaving, the sum is 2 and
  // the light stays on.
  for (const engine::Ref<SandboxSlot>& slot : containers)
    if (slot) _objCount += slot->ObjectCountExcept(giver);
  if (_objCount < 1) ShowLight(false);
}

void CustomActionAfterPlaceP106Podium::ShowLight(bool shown) {
  engine::SkeletonAnimation* light = skeletonAnimation.Get();
  if (light == nullptr) return;
  light->gameObject()->SetActive(shown);
  if (shown) light->SetAnimation(0, "aniIdle", true);
}

void CustomActionAfterPlaceP106Podium::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(particlePath1);
  assets.push_back(particlePath2);
}
