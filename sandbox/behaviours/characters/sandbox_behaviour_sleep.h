#pragma once
// Lays a doll, pet or animal down to sleep in a bed (a doll with a child's body also in a tent):
// slides it to its sleeping place, turns it upright and, once there, masks it like the bed and
// saves it, while the bed's and the sleeper's sleep hooks start the sleeping. A saved sleeper comes
// back at once; only its own hooks hear of the restore.

#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourSleep : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Sleep; }
  // A sleeper on a bed, or a doll with a child's body in a tent.
  bool Filter() override;
  // The bed's event collider contains the sleeper's main slot.
  bool Overlap() override;
  // While the bed is not full.
  bool IsEnabled() override;

  void Serialize() override {}
  void Deserialize() override;

  // The running slide and turn.
  engine::Tween tween;

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;
};

}  // namespace Sandbox
