#pragma once
// A tap on a slot steps its switcher to the next look, with an optional cool-down; the slot's
// collider can take the new look's outline, and the object then settles onto what lies below.

#include "engine/core/ref.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {

class SandboxSlot;

class ClickSlotToSwitchActiveChild : public SandboxMonoBehaviour {
 public:
  // The switcher a tap steps; one is added to this scene object when none is set.
  engine::Ref<SwitchActiveChild> switchActiveChild;
  // Seconds after a tap during which further taps are ignored; 0 or less means none.
  float clickDelay = 0.0f;
  // Fit the slot's collider to the visible look after each tap.
  bool RefreshCol = false;
  // Remaining cool-down.
  float countingTime = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnClick();

  template <class V>
  void VisitFields(V& v) {
    v("switchActiveChild", switchActiveChild);
    v("clickDelay", clickDelay);
    v("RefreshCol", RefreshCol);
  }

 private:
  void RefreshCollider();

  engine::Ref<SandboxSlot> _slot;
};

}  // namespace Sandbox
