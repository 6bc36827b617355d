#pragma once
// A doll takes a dragged object into one of its hands: the object goes to its hold offset at its
// hold angle (mirrored for the right hand), a two-handed object takes the other hand out of play,
// an object held before in a roomier hand falls, and the holder's hold hooks give the doll its
// holding pose. A saved hold comes back at once; it never saves nor replaces anything.

#include <string_view>

#include "engine/math/vector2.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class SandboxBehaviourHold : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  static constexpr std::string_view kLeftHand = "HandL";
  static constexpr std::string_view kRightHand = "HandR";
  static constexpr std::string_view kMainSlot = "Main";

  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Hold; }
  // A hold giver offered to a Hand slot.
  bool Filter() override;
  // The giver's main slot lies over the hand, or the hand over the giver's main slot.
  bool Overlap() override;
  // Both sides let it hold, the hand (and for a two-handed object the other hand) has room, the
  // giver carries no doll, a doll only goes to a grown-up, and the holder is awake.
  bool IsEnabled() override;

  void Serialize() override {}
  void Deserialize() override;

  // The local position and angle the giver ends at in this hand.
  engine::Vector2 HoldPosition() const;
  float HoldAngle() const;

  // The running move and turn (and mirror).
  engine::Tween tween;

 protected:
  void OnEnter(const BehaviourArgs* args) override;
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  bool IsRightHand() const;
  // The holder's hand opposite the receiver; none for a slot that is neither hand.
  SandboxSlot* OtherHand() const;
  // A two-handed object closes the other hand to new pairings; the holder's hook reopens it.
  void CloseOtherHand();
  bool IsMirrored() const;
  engine::Vector2 MirroredScale() const;
  // The object held before the new one leaves the hand and falls from the holder.
  void DropReplaced();
};

}  // namespace Sandbox
