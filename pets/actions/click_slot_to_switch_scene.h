#pragma once
// A door slot: a tap bounces the slot's object and, when the bounce ends, changes to the set page.

#include "engine/core/ref.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "state/page_number.h"

namespace Sandbox {

class SandboxSlot;

class ClickSlotToSwitchScene : public SandboxMonoBehaviour {
 public:
  // The page the door leads to; None bounces without travelling.
  PageNumber pageNumber = PageNumber::None;

  void Start() override;
  // A tap on the door slot; ignored while the click gate is shut.
  void OnClick();

  template <class V>
  void VisitFields(V& v) {
    v("pageNumber", pageNumber);
  }

 private:
  void OnBounceEnd();
  void SetColliderEnabled(bool enabled);

  engine::Ref<SandboxSlot> _slot;
};

}  // namespace Sandbox
