#pragma once
// The pet room's trampoline: whatever is put on it bounces up and down without end, and at the
// start of every bounce the trampoline's mat gives a short springy punch (from its own initial
// scale, so punches never grow) with a boing. Ending the place stops the bounce where it is.
// Nothing is saved.

#include <string>

#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
}

class CustomActionAfterPlaceTrampoline : public Sandbox::SandboxMonoBehaviour,
                                         public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kJumpSound = "P006PetRoom_jump";

  float delta = 2.0f;
  float duration = 1.0f;

  static std::string BounceId(const Sandbox::SandboxObject* giver);
  static std::string PunchId(const Sandbox::SandboxSlot* receiver);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("delta", delta);
    v("duration", duration);
  }

 private:
  void Punch(Sandbox::SandboxSlot* receiver);
};
