#pragma once
// A held object shows its look `holdState`; released, its switcher steps one look back from its
// current index and shows that.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"

namespace Sandbox {
class SwitchActiveChild;
}

class CustomActionHoldChangeState : public engine::Behaviour, public Sandbox::ICustomActionHold {
 public:
  engine::Ref<Sandbox::SwitchActiveChild> switchChild;
  int32_t holdState = 0;

  void EnterCustomActionHold(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionHold(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionHold(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("switchChild", switchChild);
    v("holdState", holdState);
  }
};
