/*
 * Pointer callbacks feed a map of touches keyed by pointer id: OnPointerDown adds an entry, OnDrag
 * updates it, and EndTouch reports and removes it. EndTouch is reached from OnPointerUp or, when
 * no pointer is down any more, from LateUpdate. All triggers share s_Current, which the first
 * press claims and LateUpdate releases. LateUpdate also sends the multi-touch event, at most once
 * a frame however many callbacks came in.
 */
#include "flow/touch_event_trigger.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/standalone_input_module.h"

TouchEventTrigger* TouchEventTrigger::Get(engine::GameObject* target) {
  if (!target) return nullptr;
  return target->GetOrAddComponent<TouchEventTrigger>();
}

engine::Camera* TouchEventTrigger::eventCamera() const { return m_EventCamera.Get(); }
void TouchEventTrigger::eventCamera(engine::Camera* camera) { m_EventCamera = camera; }

void TouchEventTrigger::InitEventSystem() {
  if (s_CurrentEventSystem) return;
  engine::EventSystem* system = engine::Object::FindObjectOfType<engine::EventSystem>();
  if (!system) {
    engine::GameObject* holder = engine::GameObject::Create("EventSystem");
    system = holder->AddComponent<engine::EventSystem>();
    holder->AddComponent<engine::StandaloneInputModule>();
  }
  s_CurrentEventSystem = system;
}

void TouchEventTrigger::Awake() {
  InitEventSystem();
  // A camera already set is kept. If there is no main camera either, OnPointerDown ignores every
  // press until one is assigned.
  if (!m_EventCamera) m_EventCamera = engine::Camera::main();
}

void TouchEventTrigger::ResetTouchData(int pointerId) { m_TouchEventDataDict.erase(pointerId); }
void TouchEventTrigger::ResetAllTouchsData() { m_TouchEventDataDict.clear(); }
// Once the entry is gone, later drags and the pointer-up of this id find nothing and return, so
// neither an end nor a click follows.
void TouchEventTrigger::BreakTouch(int pointerId) { m_TouchEventDataDict.erase(pointerId); }
void TouchEventTrigger::BreakAllTouchs() { m_TouchEventDataDict.clear(); }

void TouchEventTrigger::Clear() {
  onClick.Clear();
  onTouchBegan.Clear();
  onTouchMoved.Clear();
  onTouchEnded.Clear();
}

engine::Vector3 TouchEventTrigger::WorldPoint(engine::Vector2 screen) const {
  engine::Camera* camera = m_EventCamera.Get();
  if (!camera) return engine::Vector3(screen);
  engine::Transform* view = camera->transform();
  // The depth is the distance along the camera's view axis, not the straight line to the object. A
  // camera at z = -10 looking along +z, with the trigger at z = 5, gives 15 wherever the trigger
  // sits in x and y.
  float depth = engine::Vector3::Dot(view->Forward(), transform()->Position() - view->Position());
  return camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, depth));
}

void TouchEventTrigger::OnPointerDown(engine::PointerEventData& eventData) {
  if (!m_EventCamera) return;
  if (!s_Current) s_Current = this;
  if (s_Current.Get() != this) return;
  m_CurrentPointerId = eventData.pointerId;
  // In single-touch mode a second finger is refused while another is tracked. A repeated press of
  // the tracked id passes and replaces its entry.
  if (!multiTouchEnabled && !m_TouchEventDataDict.empty() && !m_TouchEventDataDict.count(eventData.pointerId))
    return;

  auto touch = std::make_shared<TouchEventData>();
  // All positions start equal, so the first drag measures its delta from the press point.
  touch->screenPosition = touch->lastScreenPosition = touch->touchBeganPositionOnScreen = eventData.position;
  touch->worldPosition = touch->lastWorldPostion = touch->touchBeganPositionInWorld =
      WorldPoint(eventData.position);
  touch->pointerEventData = eventData.SharedFromThis();
  touch->pointerId = eventData.pointerId;
  // The entry is stored before the callback, so a handler already finds it in touches() and can
  // break it.
  m_TouchEventDataDict[eventData.pointerId] = touch;

  onTouchBegan.Invoke(gameObject(), touch);
  hasTouchEvents = true;
}

void TouchEventTrigger::OnDrag(engine::PointerEventData& eventData) {
  m_CurrentPointerId = eventData.pointerId;
  auto found = m_TouchEventDataDict.find(eventData.pointerId);
  if (found == m_TouchEventDataDict.end()) return;
  // This copy keeps the touch alive if a handler breaks it during the callback, since the last
  // positions are written afterwards.
  std::shared_ptr<TouchEventData> touch = found->second;

  touch->screenPosition = eventData.position;
  touch->worldPosition = WorldPoint(eventData.position);
  touch->deltaOnScreen = touch->screenPosition - touch->lastScreenPosition;
  touch->deltaInWorld = touch->worldPosition - touch->lastWorldPostion;
  touch->pointerEventData = eventData.SharedFromThis();

  if (!touch->isDragOut) {
    engine::Vector2 moved = touch->screenPosition - touch->touchBeganPositionOnScreen;
    // With the default threshold of 10, a screen 2160 high gives 10 * (2160 / 1080) = 20 pixels,
    // and one 540 high gives 5.
    float radius = dragOutThreshold * (static_cast<float>(engine::Screen::Height()) / kReferenceScreenHeight);
    if (moved.Magnitude() >= radius) {
      touch->isDragOut = true;
      float angle = engine::Vector2::Angle(moved, engine::Vector2(1.0f, 0.0f));
      // Angle returns 0 to 180 without a sign, so the direction comes from y: a move of (0, 20)
      // gives 90 and (0, -20) gives -90.
      touch->dragOutAngle = moved.y < 0.0f ? -angle : angle;
    }
  }

  onTouchMoved.Invoke(gameObject(), touch);
  // The last positions move on only after the callback, so handlers can still compare them with
  // the current ones.
  touch->lastScreenPosition = touch->screenPosition;
  touch->lastWorldPostion = touch->worldPosition;
  hasTouchEvents = true;
}

void TouchEventTrigger::OnPointerUp(engine::PointerEventData& eventData) { EndTouch(eventData); }

void TouchEventTrigger::EndTouch(engine::PointerEventData& eventData) {
  m_CurrentPointerId = eventData.pointerId;
  auto found = m_TouchEventDataDict.find(eventData.pointerId);
  if (found == m_TouchEventDataDict.end()) return;
  std::shared_ptr<TouchEventData> touch = found->second;

  onTouchEnded.Invoke(gameObject(), touch);
  if (!touch->isDragOut) onClick.Invoke(gameObject(), touch);
  // Erasing by id and not through the iterator matters: a handler may have removed the entry
  // already, which would leave the iterator invalid, while erasing an absent id does nothing.
  m_TouchEventDataDict.erase(touch->pointerId);
  hasTouchEvents = true;
}

bool TouchEventTrigger::NoPointerDown() {
  if (engine::Input::TouchCount() >= 1) return false;
  // A mouse stands in for the finger where there is one (the desktop window, the editor).
  for (int button = 0; button < engine::Input::kMouseButtonCount; ++button)
    if (engine::Input::GetMouseButton(button)) return false;
  return true;
}

void TouchEventTrigger::LateUpdate() {
  if (NoPointerDown()) {
    if (!m_TouchEventDataDict.empty()) {
      // Each leftover touch ends as if its pointer-up had come, with its last engine record.
      TouchMap leftover = m_TouchEventDataDict;
      // The loop walks a copy because EndTouch erases from the member map.
      for (const auto& [id, touch] : leftover)
        if (touch->pointerEventData) EndTouch(*touch->pointerEventData);
    }
    // Any trigger's LateUpdate may release the gesture, not just its owner's, so ownership ends
    // even if the owner no longer updates.
    s_Current.Reset();
  }
  if (hasTouchEvents) {
    // The flag is cleared before the event, so touches changed by a handler are reported in the
    // next frame.
    hasTouchEvents = false;
    if (multiTouchEnabled && !m_TouchEventDataDict.empty())
      onMultiTouchEvent.Invoke(gameObject(), m_TouchEventDataDict);
  }
}
