/*
 * Answers the placing of an object of variety "Trophy" with a one-off burst and a sound, and
 * ignores everything else. It keeps no state between calls.
 */
#include "scenes/p106_horse/custom_action_after_place_trophy.h"

#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

void CustomActionAfterPlaceTrophy::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                               Sandbox::SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr || giver->variety() != "Trophy") return;
  // The burst plays at the slot's "Particle" child, or at the slot itself when it has no such
  // child.
  engine::Transform* at = TransformUtility::GetChildByName(receiver->transform(), "Particle");
  Function::PlayParticleOnSandObject(particlePath, at ? at : receiver->transform(), engine::Vector3::Zero(), 100, 0.0f, true);
  SoundManager::PlaySound("P106Horse_Celebrate", engine::Ref<engine::Transform>(transform()));
}
