/*
 * Gives the same burst and sound for a railing's arrival and its departure, and switches the
 * railing's fall sound off in between. `isPlaced` pairs the two hooks; objects of another variety
 * pass through without effect.
 */
#include "scenes/p106_horse/railing_custom_action.h"

#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

namespace {

bool IsRailing(const Sandbox::SandboxObject* giver) { return giver && giver->variety() == "HorseRailing"; }

}  // namespace

void RailingCustomAction::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                      Sandbox::SandboxBehaviour*) {
  if (!IsRailing(giver)) return;
  isPlaced = true;
  ToyKit::SilenceFallSound(giver);
  Celebrate();
}

void RailingCustomAction::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                    Sandbox::SandboxBehaviour*) {
  // A departure counts only after an arrival seen here; otherwise nothing plays and the fall sound
  // is left alone.
  if (!IsRailing(giver) || !isPlaced) return;
  isPlaced = false;
  Celebrate();
  ToyKit::RestoreFallSound(giver);
}

void RailingCustomAction::Celebrate() {
  // Either end may be unset; it is skipped and the other still bursts.
  for (const engine::Ref<engine::Transform>& at : {particleTf1, particleTf2}) {
    if (at) Function::PlayParticleOnSandObject(particlePath, at.Get(), engine::Vector3::Zero(), 100, 0.0f, true);
  }
  SoundManager::PlaySound(soundEventName, soundsTf);
}
