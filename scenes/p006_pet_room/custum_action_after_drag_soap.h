#pragma once
// The soap: rubbed on a pet, the soap and the pet foam with bubbles; let go on the pet, it drops
// away and the foaming stops.

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionAfterDragSoap : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  static constexpr const char* kPetBubbles = "bubble";

  // Setting: the soap's own bubbles, also the template of a pet's.
  engine::Ref<engine::ParticleSystem> bubbleParticle;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    StopParticle(receiver);
  }
  void PlayParticle(Sandbox::SandboxSlot* receiver);
  void StopParticle(Sandbox::SandboxSlot* receiver);

  template <class V>
  void VisitFields(V& v) {
    v("bubbleParticle", bubbleParticle);
  }
};
