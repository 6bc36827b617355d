/*
 * Declares components that differ in how they are set off: by a tap on their slot, by a drag or
 * placement hook, or by a named message. VisitFields hands a visitor the template's references
 * under their string names, and Start and the hooks then work with whatever was filled in. The
 * clock shares its hands with ClockHandsBehaviour; the other toys here do not depend on one
 * another.
 */
#pragma once
// The bedroom's small toys: the wall clock whose hands start again from twelve when tapped, the
// tap reporter, the rocking toy horse, the toys that change their look while dragged, the candle
// that goes out in a fish tank, and the bed's quilt that tucks in the dolls lying under it.

#include <any>
#include <string>
#include <string_view>

#include "effects/triggers/play_skeleton_animation_once.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

namespace engine {
class Animator;
}

class ClickClock : public Sandbox::SandboxMonoBehaviour {
 public:
  // Bool parameter that RestartHands lowers for a frame and raises again, so that the running
  // state can start over.
  static constexpr const char* kClockParameter = "Clock";
  static constexpr const char* kClockSound = "P003BedRoom_clock";

  // Both hands are public because ClockHandsBehaviour turns them through this component; either
  // may be unset.
  engine::Ref<engine::Transform> Hour;
  engine::Ref<engine::Transform> Minute;

  template <class V>
  void VisitFields(V& v) {
    // The name is a string of its own, so renaming the member does not rename the field for the
    // visitor.
    v("Hour", Hour);
    v("Minute", Minute);
  }

  void Start() override;
  void OnClick();

 private:
  engine::Routine RestartHands();

  // Filled in Start. Without an animator a tap still resets the hands and plays the sound.
  engine::Ref<engine::Animator> _animator;
};

class ClickToTrackYQ : public Sandbox::SandboxMonoBehaviour {
 public:
  // Sent after the current page in the "interact" event; left empty, it turns reporting off for
  // this toy.
  std::string TrackID;

  template <class V>
  void VisitFields(V& v) {
    v("TrackID", TrackID);
  }

  void Start() override;
  void OnClick();
};

class CustomActionAfterPlaceToyHorse : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  engine::Ref<PlaySkeletonAnimationOnce> m_player;

  template <class V>
  void VisitFields(V& v) {
    v("m_player", m_player);
  }

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};

class CustomActionDragAndChangeSprite : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag {
 public:
  // Switched once when a drag starts and once when it ends.
  engine::Ref<Sandbox::SwitchActiveChild> swtich;

  template <class V>
  void VisitFields(V& v) {
    v("swtich", swtich);
  }

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
};

// Holds no references: its parts are found below it by the child names "On" and "Light", so
// renaming either child leaves the fish tank without effect on the candle.
class CustumActionCandle : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlaceFishtank {
 public:
  template <class V>
  void VisitFields(V&) {}

  // The flame ("On") shows.
  bool IsBurning() const;

  void StartCustomActionAfterPlaceFishtank(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                           Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlaceFishtank(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                         Sandbox::SandboxBehaviour*) override {}
};

// Its operations are bound in the quilt's template, as messages.
class OpenedQuilt : public Sandbox::SandboxMonoBehaviour, public engine::IMessageReceiver {
 public:
  // The three containers are treated alike, and one that is unset or empty is passed over.
  engine::Ref<Sandbox::SandboxSlot> humanContainer;
  engine::Ref<Sandbox::SandboxSlot> humanContainer2;
  engine::Ref<Sandbox::SandboxSlot> humanContainer3;

  template <class V>
  void VisitFields(V& v) {
    v("humanContainer", humanContainer);
    v("humanContainer2", humanContainer2);
    v("humanContainer3", humanContainer3);
  }

  void OpenQuilt();
  void CloseQuilt();
  // "OpenQuilt", "CloseQuilt".
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;

 private:
  // Defined in the .cpp beside its callers; a use from another source file would have no
  // definition to instantiate.
  template <class F>
  void ForEachDoll(F&& f);
};
