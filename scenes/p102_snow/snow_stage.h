#pragma once
// The snow village's stage: an adult doll, a pet or an animal put onto it starts to dance, and
// while at least one dancer stands on it the stage's particles run; when the last one leaves they
// stop. Nothing is saved: every visit starts with no dancers.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class IDeployersGenerator;
class SandboxObject;
}  // namespace Sandbox

class SnowStageCustomAction : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kTypeName = "SnowStageCustomAction";

  engine::Ref<Sandbox::SandboxObject> sandboxObj;
  int dancecount = 0;
  // Settings of the template: the stage's effects.
  std::vector<engine::Ref<engine::ParticleSystem>> _pars;

  // A dancer's variety: exactly "Pet", "Adult" or "Animal".
  static bool IsDancer(const Sandbox::SandboxObject* obj);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  void Awake() override;

  template <class V>
  void VisitFields(V& v) {
    v("_pars", _pars);
  }

 private:
  void RefreshEffects();
  void StopEffects();
  // Once the doll's look is built (and a frame after), a random dance.
  engine::Routine DanceWhenReady(engine::Ref<Sandbox::SandboxObject> doll);
};
