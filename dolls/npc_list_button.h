#pragma once
// The interface button that opens the in-scene list of dolls and pets. A touch of its child
// "Open" presses it in and out, holding the global click gate meanwhile, then asks for the list
// to open (NpcListOpenChangedCommand). The whole button hides while the list is open; its picture
// hides while the expression panel is open.
//
// The gate is held through a lock handle that the button drops when it is disabled or destroyed,
// so a button gone before its press ends never leaves the gate shut.

#include <functional>

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "flow/button_clickable.h"
#include "sandbox/sandbox_mono_behaviour.h"

struct NpcListOpenChangedEvent;
struct FacialListOpenChangedEvent;

class NpcListButton : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kOpenChild = "Open";

  template <class V>
  void VisitFields(V&) {}

  // The press animation on `t`: its first 2D collider (on it or below) is off until the end, when
  // `end` runs (when set).
  engine::Sequence PlayQAni(engine::Transform* t, std::function<void()> end);
  // A click of "Open".
  void OnClickOpen();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnNpcListOpenChanged(const NpcListOpenChangedEvent& e);
  void OnFacialListOpenChanged(const FacialListOpenChangedEvent& e);

  engine::arch::IUnRegister npcListRegistration_;
  engine::arch::IUnRegister facialListRegistration_;
  ButtonClickable::Locker lock_;
  engine::Sequence press_;
};
