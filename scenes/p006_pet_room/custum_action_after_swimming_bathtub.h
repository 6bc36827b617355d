#pragma once
// The bathtub: a burst of bubbles where each swimmer settles in its water, gone by itself after a
// moment.

#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionAfterSwimmingBathtub : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterSwimming {
 public:
  static constexpr const char* kBubbles = "Particles/Prefabs/P006PetRoom/P006_TubBubbles02.prefab";
  static constexpr float kBubblesSeconds = 1.2f;

  void StartCustomActionAfterSwimming(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                      Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterSwimming(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V&) {}
};
