#pragma once
// The pet room's podium: a doll, a pet or an animal put on it dances. A doll goes back to idle
// when its place ends (also after a mere hover); a pet dances on until its own state machine
// moves on; an egg does not dance but remembers, while it stands there, to dance once hatched.
// Nothing is saved.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
}

class CustomActionAfterPlacePodium : public Sandbox::SandboxMonoBehaviour,
                                     public Sandbox::ICustomActionAfterPlace {
 public:
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V&) {}
};
