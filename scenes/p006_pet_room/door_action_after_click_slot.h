#pragma once
// A door of the pet room: a tap on its slot, once the door stands open, leads to its page a
// quarter of a second later.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "state/page_number.h"

class DoorActionAfterClickSlot : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr float kDelay = 0.25f;
  static constexpr int kEntryMode = 2;

  // Settings: the page behind the door, and its open look.
  PageNumber pageNumber = PageNumber::None;
  engine::Ref<engine::GameObject> openGo;

  void Start() override;
  void OnClick();
  engine::Routine ChangeScene();

  template <class V>
  void VisitFields(V& v) {
    v("pageNumber", pageNumber);
    v("openGo", openGo);
  }
};
