/*
 * Picks sound and particle by the container's `type` when something is placed, and lists both
 * particles as required assets.
 */
#include "scenes/p103_farm/custom_action_after_place_flower.h"

#include "engine/core/transform.h"
#include "foundation/function.h"
#include "sound/game_sound_manager.h"

void CustomActionAfterPlaceFlower::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                               Sandbox::SandboxBehaviour*) {
  if (type == ContainerType::None) return;
  const bool pot = type == ContainerType::Pot;
  SoundManager::PlaySound(pot ? kPotSound : kVaseSound, transform());
  // Without `parPos` the particle plays at this object's own origin.
  const engine::Vector3 at = parPos ? parPos->LocalPosition() : engine::Vector3::Zero();
  Function::PlayParticleOnSandObject(pot ? kPotParticle : kVaseParticle, transform(), at, sortingLayer, 0.0f, true);
}

// Both are listed whatever `type` is, so the list does not depend on the settings.
void CustomActionAfterPlaceFlower::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kPotParticle);
  assets.emplace_back(kVaseParticle);
}
