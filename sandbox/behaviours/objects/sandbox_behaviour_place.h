#pragma once
// Puts a dropped object onto a floor or platform slot: attaches it, moves it at constant speed to
// the slot's nearest point (a stick on a stand-up slot jumps there and stands up), orders its
// drawing by depth, and once in place masks, saves and bounces it, runs the receiving object's
// hooks, plays its landing sound and lets dolls, horses, elves and pets react. A saved placement
// comes back at once and silently.

#include "engine/math/vector2.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourPlace : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Place; }
  // A Floor or Platform slot whose lists accept the giver.
  bool Filter() override;
  // The slot's event collider contains the giver's placing point.
  bool Overlap() override;
  // Not full, no adult on what an adult holds, then the extra list or the place limits.
  bool IsEnabled() override;
  // Puts the end of a stood-up stick that turns downward, centred, at the slot point.
  engine::Vector2 GetStickOffset() const;

  void Serialize() override {}
  void Deserialize() override;

  // The running move, jump or bounce.
  engine::Tween tween;

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  bool IsStandingStick() const;
  // The placing point of the giver in world space.
  engine::Vector2 PlacingPoint() const;
  // Sets the drawing order of a giver at (g, f) in its parent space.
  void ApplyOrder(engine::Vector2 local);
  void ApplyMask();
  void OnPlaced(float distance);
};

}  // namespace Sandbox
