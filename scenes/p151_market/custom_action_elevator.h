#pragma once
// An elevator that links pages of one building as floors. Its panel carries one floor button per
// page it serves (the buttons are named by their pages); tapping another floor's button shuts the
// doors and, after `_waitTime`, changes to that page. Whatever stands in the car travels along: the
// records of the car's objects are re-pointed to the car of the twin elevator (same variety and
// subvariety) in the next page's saved data, and the next page's camera starts on the twin, whose
// dial swings from the floor the ride came from to its own floor before its doors open.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/page_number.h"

class CustomActionElevator : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr int kEntryMode = 4;
  static constexpr float kPointerTurnTime = 0.2f;
  static constexpr float kOpenAfterArrival = 0.5f;
  static constexpr const char* kCloseSound = "P151Market_CloseElevator";
  static constexpr const char* kRideSound = "P151Market_Elevator";
  static constexpr const char* kOpenSound = "P151Market_OpenElevator";

  engine::Ref<Sandbox::SandboxObject> _sandboxObj;
  engine::Ref<Sandbox::SandboxSlot> _container;
  engine::Ref<engine::Transform> _buttonsNode;
  engine::Ref<engine::Transform> _indicatorsNode;
  engine::Ref<engine::Transform> _pointerTrans;
  engine::Ref<engine::SkeletonAnimation> _skeleton;
  float _waitTime = 1.0f;

  PageNumber currentPageNumber() const { return _currentPageNumber; }
  PageNumber lastPageNumber() const { return _lastPageNumber; }

  void Start() override;
  void OnDestroy() override;

  virtual void InitButtonsEvent();
  virtual void SwitchSelectedButton(PageNumber page);
  virtual void SwitchSelectedIndicator(PageNumber page, bool playAnimation);
  virtual void CheckIfTakeElevator();
  virtual void PlayCloseDoorAnimation();
  virtual void PlayOpenDoorAnimation();

  // A tap on the button of page `page`.
  void Ride(PageNumber page);
  // The unsigned angle in degrees between the world x axis and the way from `from` to `to`.
  static float PointerAngle(const engine::Vector3& from, const engine::Vector3& to);

  template <class V>
  void VisitFields(V& v) {
    v("_sandboxObj", _sandboxObj);
    v("_container", _container);
    v("_buttonsNode", _buttonsNode);
    v("_indicatorsNode", _indicatorsNode);
    v("_pointerTrans", _pointerTrans);
    v("_skeleton", _skeleton);
    v("_waitTime", _waitTime);
  }

 private:
  // The page a child of the buttons or indicators bears; none (logged once per child) otherwise.
  std::optional<PageNumber> PageOf(engine::Transform* child);
  // Re-points the records of the car's objects to the twin's car in `page`'s saved data.
  void HandOver(PageNumber page);
  engine::Routine Arrival();

  PageNumber _currentPageNumber = PageNumber::None;
  PageNumber _lastPageNumber = PageNumber::None;
  int _recordListener = 0;
  bool _arriving = false;
  std::vector<std::pair<engine::Ref<Sandbox::SandboxSlot>, int>> _buttonListeners;
  std::vector<std::string> _unnamedLogged;
};

// The market's elevator.
class CustomActionElevatorP151 : public CustomActionElevator {};
