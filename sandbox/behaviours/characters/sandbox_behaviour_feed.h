#pragma once
// Food or drink brought to the mouth of an adult doll, a pet or an animal: decides who may eat
// what and when, and leaves the eating to the eater's and the food's feed hooks. It moves nothing
// and is not saved.

#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourFeed : public SandboxBehaviour {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Feed; }
  // A mouth slot of a doll that eats the food as a person, or of a pet or animal that eats it as
  // an animal (forage only for a horse); a packed snack only once it is open.
  bool Filter() override;
  // The mouth lies in the food's main slot, or the food's main slot on the eater's body.
  bool Overlap() override;
  // Food and eater can eat now, the mouth is not full and a pet is hatched and at rest.
  bool IsEnabled() override;

 protected:
  void OnEnter(const BehaviourArgs* args) override;
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;
};

}  // namespace Sandbox
