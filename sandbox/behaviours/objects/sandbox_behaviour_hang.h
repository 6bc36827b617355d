#pragma once
// Hangs an object with a hang point (a towel) on a hook slot: it joins the hook, moves at
// constant speed to hang from its hang point while turning to its hang angle, and once there is
// saved, may sound, bounces and runs the hook object's after-hang hooks. A saved hanging object
// comes back in place at once, silently and without the hooks.

#include "engine/math/vector2.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourHang : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  static constexpr float kMoveSpeed = 15.0f;
  static constexpr float kTurnSeconds = 0.2f;

  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Hang; }
  // A Hook slot whose lists accept a giver with a hang point.
  bool Filter() override;
  // The giver's hang point lies inside the hook's event collider.
  bool Overlap() override;
  // While the hook is not full.
  bool IsEnabled() override;
  // Where the giver hangs in the hook's space: its hang point at the hook, turned by the angle.
  engine::Vector2 HangOffset() const;

  void Serialize() override {}
  void Deserialize() override;

  // The running move and turn, then the bounce.
  engine::Tween tween;

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  void OnHung();
};

}  // namespace Sandbox
