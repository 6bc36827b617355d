#pragma once
// The component through which buttons, popups and list items receive touches: the engine's
// pointer-down, drag and pointer-up events on its object become touch began, moved and ended and
// a click, each with the finger's TouchEventData.
//
// One owner per gesture: from the first finger down until no finger touches the screen, only the
// trigger pressed first accepts new touches. A touch that ever moved the drag-out distance from
// where it came down is dragged out; one that ends otherwise is a click. After a frame with no
// finger on the screen the trigger ends its leftover touches itself, so a touch whose pointer-up
// never came (input was locked meanwhile) still ends with its callbacks.
//
//   TouchEventTrigger::Get(button)->onClick.Add([](engine::GameObject*, auto touch) { Open(); });

#include <map>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "flow/touch_event_data.h"

class TouchEventTrigger : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler {
 public:
  using TouchMap = std::map<int, std::shared_ptr<TouchEventData>>;
  using TouchEventDelegate = engine::Event<engine::GameObject*, std::shared_ptr<TouchEventData>>;
  using MultiTouchDelegate = engine::Event<engine::GameObject*, const TouchMap&>;

  // The drag-out radius is given for a screen of this height and scales with the real one.
  static constexpr float kReferenceScreenHeight = 1080.0f;

  // The object's trigger, added when it has none.
  static TouchEventTrigger* Get(engine::GameObject* target);
  // The trigger that owns the current gesture, or none.
  static TouchEventTrigger* current() { return s_Current.Get(); }

  engine::Camera* eventCamera() const;
  void eventCamera(engine::Camera* camera);

  // Forget touches without any callback.
  void ResetTouchData(int pointerId);
  void ResetAllTouchsData();
  void BreakTouch(int pointerId);
  void BreakAllTouchs();
  // Drops the handlers of the click and the three touch callbacks (not the multi-touch one).
  void Clear();
  // Makes sure an engine event system exists: the one remembered, one in the loaded scenes, or a
  // new "EventSystem" with the standalone input module.
  static void InitEventSystem();

  const TouchMap& touches() const { return m_TouchEventDataDict; }

  float dragOutThreshold = 10.0f;
  bool multiTouchEnabled = false;
  TouchEventDelegate onTouchBegan;
  TouchEventDelegate onTouchMoved;
  TouchEventDelegate onTouchEnded;
  TouchEventDelegate onClick;
  MultiTouchDelegate onMultiTouchEvent;

  template <class V>
  void VisitFields(V& v) {
    v("m_EventCamera", m_EventCamera);
    v("dragOutThreshold", dragOutThreshold);
    v("multiTouchEnabled", multiTouchEnabled);
  }

  void Awake() override;
  void LateUpdate() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  // The camera's screen-to-world conversion at the depth of this trigger's object.
  engine::Vector3 WorldPoint(engine::Vector2 screen) const;
  void EndTouch(engine::PointerEventData& eventData);
  // No finger is on the screen (nor a mouse button held, on platforms with a mouse).
  static bool NoPointerDown();

  static inline engine::Ref<TouchEventTrigger> s_Current;
  static inline engine::Ref<engine::EventSystem> s_CurrentEventSystem;

  engine::Ref<engine::Camera> m_EventCamera;
  TouchMap m_TouchEventDataDict;
  bool hasTouchEvents = false;
  int m_CurrentPointerId = std::numeric_limits<int>::min();
};
