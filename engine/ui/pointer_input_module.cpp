/*
 * Turns the frame's touches and mouse input into per-pointer records and runs the hover, drag and
 * selection steps on them. pointerData_ keeps each record from frame to frame, so a delta is the
 * new position less the one stored last time. The touch and mouse getters refresh position, delta
 * and current raycast; ProcessMove and ProcessDrag read those values, so the refresh has to come
 * first. RemovePointerData drops one record, while ClearSelection ends the hovers and drops them
 * all.
 */
#include "engine/ui/pointer_input_module.h"

#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine {

using FramePressState = PointerEventData::FramePressState;
using InputButton = PointerEventData::InputButton;

// A button that went down and up within one frame counts here and in ReleasedThisFrame, so a quick
// click loses neither half.
bool PointerInputModule::MouseButtonEventData::PressedThisFrame() const {
  return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
}

bool PointerInputModule::MouseButtonEventData::ReleasedThisFrame() const {
  return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
}

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
  for (const MouseButtonEventData& b : buttons_)
    if (b.PressedThisFrame()) return true;
  return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
  for (const MouseButtonEventData& b : buttons_)
    if (b.ReleasedThisFrame()) return true;
  return false;
}

PointerInputModule::MouseButtonEventData& PointerInputModule::MouseState::GetButtonState(InputButton button) {
  // The enum value is the array index: Left 0, Right 1, Middle 2. A new button needs a larger
  // array.
  return buttons_[static_cast<size_t>(button)];
}

void PointerInputModule::MouseState::SetButtonState(InputButton button, FramePressState stateForMouseButton,
                                                    std::shared_ptr<PointerEventData> data) {
  MouseButtonEventData& b = GetButtonState(button);
  b.buttonState = stateForMouseButton;
  b.buttonData = std::move(data);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
  // Answers from the stored hover target without a new raycast; an id with no record gives false.
  PointerEventData* data = GetLastPointerEventData(pointerId);
  return data && data->pointerEnter;
}

bool PointerInputModule::GetPointerData(int id, std::shared_ptr<PointerEventData>& data, bool create) {
  auto it = pointerData_.find(id);
  if (it != pointerData_.end()) {
    data = it->second;
    return false;
  }
  if (!create) {
    data.reset();
    return false;
  }
  data = std::make_shared<PointerEventData>(GetEventSystem());
  data->pointerId = id;
  pointerData_.emplace(id, data);
  return true;
}

void PointerInputModule::RemovePointerData(const PointerEventData& data) {
  // The map may be the record's last owner, so the caller's reference can dangle after this unless
  // a shared handle is held.
  pointerData_.erase(data.pointerId);
}

void PointerInputModule::Raycast(PointerEventData& data) {
  if (EventSystem* system = GetEventSystem()) {
    system->RaycastAll(data, raycastResultCache_);
    data.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
    // The cache is a member reused by each raycast; only the first hit is copied out, and the rest
    // must not linger into the next one.
    raycastResultCache_.clear();
  } else {
    data.pointerCurrentRaycast.Clear();
  }
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& input, bool& pressed,
                                                               bool& released) {
  std::shared_ptr<PointerEventData> data;
  bool created = GetPointerData(input.fingerId, data, true);
  data->Reset();
  pressed = created || input.phase == TouchPhase::Began;
  released = input.phase == TouchPhase::Canceled || input.phase == TouchPhase::Ended;
  if (created) data->position = input.position;
  // Taken before the stored position is overwritten: from x 10 to x 14 gives 4. A press gets zero,
  // so the jump from where this finger id was last seen does not count as movement.
  data->delta = pressed ? Vector2::Zero() : input.position - data->position;
  data->position = input.position;
  data->button = InputButton::Left;
  // A cancelled touch is treated as over nothing, so its release finds no object under the finger.
  if (input.phase == TouchPhase::Canceled)
    data->pointerCurrentRaycast.Clear();
  else
    Raycast(*data);
  return *data;
}

// Copies only what the buttons have in common, since one mouse has one position and one hover
// target. Press, drag and click fields stay separate, so each button can run its own gesture.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}

FramePressState PointerInputModule::StateForMouseButton(int buttonId) {
  BaseInput* input = GetInput();
  bool pressed = input->GetMouseButtonDown(buttonId);
  bool released = input->GetMouseButtonUp(buttonId);
  // Tested first, because either single test below would also match and hide the other half of the
  // click.
  if (pressed && released) return FramePressState::PressedAndReleased;
  if (pressed) return FramePressState::Pressed;
  if (released) return FramePressState::Released;
  return FramePressState::NotChanged;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
  BaseInput* input = GetInput();
  std::shared_ptr<PointerEventData> left;
  bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  Vector2 position = input->MousePosition();
  // A new record starts at the current position, so its first delta is zero instead of a jump from
  // the default position.
  if (created) left->position = position;
  left->delta = position - left->position;
  left->position = position;
  left->scrollDelta = input->MouseScrollDelta();
  left->button = InputButton::Left;
  Raycast(*left);

  std::shared_ptr<PointerEventData> right;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  // Must follow the left record's raycast: the right and middle records reuse its hit instead of
  // casting again.
  CopyFromTo(*left, *right);
  right->button = InputButton::Right;

  std::shared_ptr<PointerEventData> middle;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->button = InputButton::Middle;

  mouseState_.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
  mouseState_.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
  mouseState_.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);
  return mouseState_;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) {
  std::shared_ptr<PointerEventData> data;
  // Looks up without creating, so a query never adds a record. The returned raw pointer stays
  // valid only while the map or another handle owns the record.
  GetPointerData(id, data, false);
  return data.get();
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  // Compares squares to avoid a square root. With threshold 10, a move of (6, 8) gives 36 + 64 =
  // 100, which reaches 100 and starts the drag.
  return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
  HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
  // A still pointer sends no drag events, even in the middle of a drag.
  if (!pointerEvent.IsPointerMoving() || !pointerEvent.pointerDrag) return;
  EventSystem* system = GetEventSystem();
  float threshold =
      system ? static_cast<float>(system->pixelDragThreshold) : EventSystem::kDefaultDragThreshold;
  if (!pointerEvent.dragging && ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold,
                                                pointerEvent.useDragThreshold)) {
    // Sent before dragging is set, so a begin-drag handler still sees the flag false. The first
    // drag event follows in this same call.
    ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::beginDragHandler);
    pointerEvent.dragging = true;
  }
  if (!pointerEvent.dragging) return;
  // A drag of another object than the pressed one ends the press without a click.
  if (pointerEvent.PointerPress() != pointerEvent.pointerDrag.Get()) {
    // Pointer up goes out while the press is still recorded; clearing it first would lose the
    // object that has to be told.
    ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress.Reset();
  }
  ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::dragHandler);
}

void PointerInputModule::ClearSelection() {
  BaseEventData& baseEventData = GetBaseEventData();
  // Copied first: exit handlers may press or release pointers.
  auto records = pointerData_;
  // The copied map shares ownership, so a record that a handler removes stays alive until the loop
  // has passed it. A null target makes each pointer leave what it hovers.
  for (auto& [id, data] : records) HandlePointerExitAndEnter(*data, nullptr);
  pointerData_.clear();
  if (EventSystem* system = GetEventSystem()) system->SetSelectedGameObject(nullptr, baseEventData);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
  EventSystem* system = GetEventSystem();
  if (!system) return;
  GameObject* selectHandlerGo = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  // Compares the object that would handle the selection, not the one hit, so a press that resolves
  // to the selected object keeps it selected. This only deselects; it selects nothing new.
  if (selectHandlerGo != system->CurrentSelectedGameObject())
    system->SetSelectedGameObject(nullptr, pointerEvent);
}

}  // namespace engine
