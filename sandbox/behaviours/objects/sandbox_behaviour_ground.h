#pragma once
// Lets a dropped object land on the ground of a scene: it falls straight down (or up) at constant
// speed to its resting height, below the standing area of any object in its way, is drawn by that
// height, and once down runs its own after-ground hooks, is saved, bounces, plays its landing
// sound and voice and, on the snow grounds, raises a puff of snow. A saved landing comes back at
// once and silently. The object stays under the world root, listed in the ground slot.

#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourGround : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  static constexpr const char* kSnowParticle = "Particles/Prefabs/p102/P102_SnowDown.prefab";

  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Ground; }
  // The receiving slot is tagged Ground.
  bool Filter() override;
  // The slot's event collider contains the giver's position.
  bool Overlap() override;
  // The ground slot is not full.
  bool IsEnabled() override;

  void Serialize() override {}
  void Deserialize() override;

  // The running fall or landing bounce.
  engine::Tween tween;

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  void OnLanded(float distance);
};

}  // namespace Sandbox
