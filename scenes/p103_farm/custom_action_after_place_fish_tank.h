#pragma once
// The farm's fish tank: what is put in bubbles (live fish, animals, hatched pets) or splashes
// (everything else), lets its own fish-tank hooks react, and bobs up and down unless it is a doll.

#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
}

class CustomActionAfterPlaceFishTank : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kBubbleSound = "P103Planting_Bubble";
  static constexpr const char* kSplashSound = "Common_FallInto_Water";
  static constexpr float kAmplitude = 0.25f;

  void Start() override;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  const std::vector<engine::Ref<Sandbox::SandboxObject>>& upDownObjects() const { return _upDownObjects; }

  template <class V>
  void VisitFields(V&) {}

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _upDownObjects;
};
