#pragma once
// A dragged object touching a contact slot of another object without going into it. Nothing is
// moved or saved: the behaviour decides when the two touch and tells the contact hooks of both
// objects, the receiving object's first, when the touch begins, is confirmed on release and ends.

#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourContact : public SandboxBehaviour {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Contact; }
  // A slot open to every draggable object takes any drag giver; else a Contact slot whose lists
  // accept a contact giver.
  bool Filter() override;
  // The giver's contact collider, contact point or position touches the slot's event collider.
  bool Overlap() override;
  // While the slot is not full.
  bool IsEnabled() override;

 protected:
  void OnEnter(const BehaviourArgs* args) override;
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;
};

}  // namespace Sandbox
