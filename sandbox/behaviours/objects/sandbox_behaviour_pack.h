#pragma once
// Packs an object inside another (a gift in its wrapping): the packed object joins the packing
// object's main slot, becomes its hidden child at its origin and is saved so; ending the behaviour
// shows it again there. Scene components of the packing objects start and end it; a saved packed
// object comes back packed, without being saved again.

#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourPack : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Pack; }
  // Only a main slot packs; any other is refused with a logged error.
  bool Filter() override;
  bool Overlap() override { return true; }

  void Serialize() override {}
  void Deserialize() override;

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  // Lists the giver in the slot and hides it at the packing object's origin.
  void Pack();
};

}  // namespace Sandbox
