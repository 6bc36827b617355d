#pragma once
// The component of most tappable picture buttons: it shrinks its target while the finger is down,
// springs back on release and raises its object's "OnClick" event when the tap was not a drag
// and no other click is in progress. The event's handlers run after a 0.1 s spring-back, then the
// button's sound plays; during that time every Clickable in the game refuses clicks.
//
//   GameObjectAdaptableEventShortcuts::GetEvent(button, InteractionType::OnClick)->call.Add(open);

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "flow/adaptable_event.h"
#include "flow/touch_event_data.h"

class Clickable : public engine::Behaviour {
 public:
  static constexpr float kClickSpringSeconds = 0.1f;

  // No input lock is held and no click is in progress.
  static bool CanClick();

  engine::Vector3 downedScale{0.8f, 0.8f, 0.8f};
  float downDuration = 0.1f;
  float upDuration = 0.1f;
  // The object that is scaled; the component's own when unset.
  engine::Ref<engine::GameObject> target;
  // Played after the click handlers; none when empty.
  std::string soundKey = "UI_Button";
  // Called on every tap that is not a drag, without gate or delay.
  std::function<void()> OnClick;

  template <class V>
  void VisitFields(V& v) {
    v("downedScale", downedScale);
    v("downDuration", downDuration);
    v("upDuration", upDuration);
    v("target", target);
    v("soundKey", soundKey);
  }

  // The id every scale tween of this component carries: its instance id and "ClickScale".
  std::string TweenId() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Transform* Target() const;
  void Press();
  void Release(const TouchEventData& touch);
  // Receives the click event's call and decides whether and when it runs.
  void Convert(std::function<void()> call);

  static inline std::set<const Clickable*> s_clickLockers;

  engine::Vector3 _savedScale{1.0f, 1.0f, 1.0f};
  std::shared_ptr<Framework::AdaptableEvent> _action;
  bool pressed_ = false;
};
