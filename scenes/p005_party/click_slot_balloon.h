#pragma once
// One balloon of the bunch: a tap plays its pop and, when the pop has played, the balloon and its
// stick are gone, one gift of the bunch's hidden container drops to the scene below, and the
// bunch itself goes once its last balloon has. The component sits on the balloon's tap slot; the
// balloon has a child "Stick" with its HardStick.

#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "scenes/p005_party/custom_action_after_drag_balloon.h"

namespace Sandbox {
class SandboxSlot;
}

class ClickSlotBalloon : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kPopAnimation = "aniClick";
  static constexpr const char* kGiftContainer = "GiftContainer";

  engine::Ref<CustomActionAfterDragBalloon> CA;
  engine::Ref<engine::SkeletonAnimation> ske;

  // The tap: the pop plays, then the balloon pops. Taps while it plays are ignored.
  void OnClick();
  void Pop();
  bool popping() const { return _popping; }

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("CA", CA);
    v("ske", ske);
  }

 private:
  void DropGift();
  void RemoveBunchWhenEmpty();

  engine::Ref<Sandbox::SandboxSlot> _balloonSlot;
  engine::Ref<Sandbox::SandboxSlot> _clickSlot;
  bool _popping = false;
};
