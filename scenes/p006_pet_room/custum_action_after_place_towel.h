#pragma once
// The towel rack: a towel or sponge hung on its hanging slot shows its hanging form and is saved
// at once; while anything hangs there, the slot's and the hanging object's sorting groups are off,
// so their pictures are ordered one by one.

#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionAfterPlaceTowel : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kHangSlot = "HangContainer";

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V&) {}
};
