#pragma once
// A particle effect that runs while its object is dragged.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "sandbox/i_behaviour_hooks.h"

namespace Sandbox {

class CustomActionEffectObject : public engine::Behaviour, public ICustomActionDrag {
 public:
  engine::Ref<engine::ParticleSystem> holdParticle;

  void StartCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  // Stops the emission; particles already out finish their life.
  void EndCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("holdParticle", holdParticle);
  }
};

}  // namespace Sandbox
