#pragma once
// Seats a dropped object, as a rule a doll, on a seat slot: it glides to the seat point, and once
// there is masked like the seat and saved; the sitter's and the seat's sit hooks run (a doll takes
// its seated pose), and an object that is not a doll makes its landing sound. A saved sitter comes
// back at once in its seated pose, without sounds.

#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourSit : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Sit; }
  // A sitter on a Seat slot.
  bool Filter() override;
  // The seat's event collider contains the sitter's own position.
  bool Overlap() override;
  // The seat is not full, and a sitter carrying a doll only on a seat that no doll holds.
  bool IsEnabled() override;

  void Serialize() override {}
  void Deserialize() override;

  // The running glide.
  engine::Tween tween;

 protected:
  void OnEnter(const BehaviourArgs* args) override;
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  // Calls `method` on the sitter's hooks, then on the seat object's.
  void CallSitHooks(void (ICustomActionSit::*method)(SandboxSlot*, SandboxObject*, SandboxBehaviour*));
};

}  // namespace Sandbox
