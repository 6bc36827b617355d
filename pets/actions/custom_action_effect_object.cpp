/*
 * Plays the held particle system, children included, from the start of a drag until its end, and
 * does nothing when none is set.
 */
#include "pets/actions/custom_action_effect_object.h"

namespace Sandbox {

void CustomActionEffectObject::StartCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  if (engine::ParticleSystem* particle = holdParticle.Get()) particle->Play(true);
}

void CustomActionEffectObject::EndCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  if (engine::ParticleSystem* particle = holdParticle.Get()) particle->Stop(true);
}

}  // namespace Sandbox
