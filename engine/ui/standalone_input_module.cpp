/*
 * Turns mouse, touch and button input into UI events, one pass per Process call: an update event
 * to the selected object, then touches or the mouse, then navigation. Touch and mouse presses
 * share BeginPress and EndPress; the PointerEventData carries the pressed object, click count and
 * drag target from one to the other. inputPointerEvent_ keeps the last pressed or released
 * pointer, so that UpdateModule can end its drag when focus is lost. UpdateModule also samples the
 * mouse position, which ShouldActivateModule compares with the one before.
 */
#include "engine/ui/standalone_input_module.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine {

using InputButton = PointerEventData::InputButton;

// On these desktop platforms a loss of focus stops the module; on others it goes on handling
// input.
bool StandaloneInputModule::ShouldIgnoreEventsOnNoFocus() {
  switch (Application::Platform()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxPlayer:
    case RuntimePlatform::LinuxEditor:
      return true;
    default:
      return false;
  }
}

// ---- Activation --------------------------------------------------------------------------------

void StandaloneInputModule::UpdateModule() {
  EventSystem* system = GetEventSystem();
  if (system && !system->IsFocused() && ShouldIgnoreEventsOnNoFocus()) {
    // A drag under way when the focus goes ends where the pointer is.
    if (inputPointerEvent_ && inputPointerEvent_->pointerDrag && inputPointerEvent_->dragging)
      ReleaseMouse(*inputPointerEvent_, inputPointerEvent_->pointerCurrentRaycast.gameObject.Get());
    // ReleaseMouse stores the pointer here again, so the reset has to follow it.
    inputPointerEvent_.reset();
    return;
  }
  // The old position is saved first; the difference between the two is what ShouldActivateModule
  // takes as mouse movement.
  lastMousePosition_ = mousePosition_;
  mousePosition_ = GetInput()->MousePosition();
}

bool StandaloneInputModule::IsModuleSupported() {
  BaseInput* input = GetInput();
  return forceModuleActive || input->MousePresent() || input->TouchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() {
  if (!PointerInputModule::ShouldActivateModule()) return false;
  BaseInput* input = GetInput();
  return forceModuleActive || input->GetButtonDown(submitButton) || input->GetButtonDown(cancelButton) ||
         !Mathf::Approximately(input->GetAxisRaw(horizontalAxis), 0.0f) ||
         !Mathf::Approximately(input->GetAxisRaw(verticalAxis), 0.0f) ||
         (mousePosition_ - lastMousePosition_).SqrMagnitude() > 0.0f || input->GetMouseButtonDown(0) ||
         input->TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
  EventSystem* system = GetEventSystem();
  if (!system || (!system->IsFocused() && ShouldIgnoreEventsOnNoFocus())) return;
  PointerInputModule::ActivateModule();
  // Both positions start equal, so movement from before the activation doesn't count.
  mousePosition_ = GetInput()->MousePosition();
  lastMousePosition_ = mousePosition_;
  GameObject* toSelect = system->CurrentSelectedGameObject();
  if (!toSelect) toSelect = system->firstSelectedGameObject.Get();
  system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
  PointerInputModule::DeactivateModule();
  ClearSelection();
}

// ---- The frame ---------------------------------------------------------------------------------

void StandaloneInputModule::Process() {
  EventSystem* system = GetEventSystem();
  if (!system || (!system->IsFocused() && ShouldIgnoreEventsOnNoFocus())) return;
  // A used update event blocks move, submit and cancel for this frame; a used move event likewise
  // blocks submit and cancel.
  bool used = SendUpdateEventToSelectedObject();
  // Pointers before navigation: a press may change the selection that a submit then goes to.
  if (!ProcessTouchEvents() && GetInput()->MousePresent()) ProcessMouseEvent();
  if (system->sendNavigationEvents) {
    if (!used) used = SendMoveEventToSelectedObject();
    if (!used) SendSubmitEventToSelectedObject();
  }
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
  EventSystem* system = GetEventSystem();
  GameObject* selected = system ? system->CurrentSelectedGameObject() : nullptr;
  if (!selected) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
  return data.Used();
}

// ---- Touches -----------------------------------------------------------------------------------

bool StandaloneInputModule::ProcessTouchEvents() {
  BaseInput* input = GetInput();
  int count = input->TouchCount();
  for (int i = 0; i < count; ++i) {
    Touch touch = input->GetTouch(i);
    if (touch.type == TouchType::Indirect) continue;
    bool pressed = false, released = false;
    PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
    // Held while the record may be removed below.
    std::shared_ptr<PointerEventData> keep = pointer.SharedFromThis();
    ProcessTouchPress(pointer, pressed, released);
    if (released) {
      RemovePointerData(pointer);
    } else {
      ProcessMove(pointer);
      ProcessDrag(pointer);
    }
  }
  // Also true when the touches were all indirect and skipped; Process then leaves the mouse out
  // for this frame.
  return count > 0;
}

GameObject* StandaloneInputModule::BeginPress(PointerEventData& pointerEvent, bool enterHover) {
  GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.Get();
  pointerEvent.eligibleForClick = true;
  pointerEvent.delta = Vector2::Zero();
  pointerEvent.dragging = false;
  pointerEvent.useDragThreshold = true;
  pointerEvent.pressPosition = pointerEvent.position;
  pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;
  // Comes before the pointer-down event, because a handler of it, such as Selectable's, may set
  // the new selection.
  DeselectIfSelectionChanged(currentOverGo, pointerEvent);
  if (enterHover && pointerEvent.pointerEnter.Get() != currentOverGo) {
    HandlePointerExitAndEnter(pointerEvent, currentOverGo);
    pointerEvent.pointerEnter = currentOverGo;
  }

  GameObject* newPressed =
      ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::pointerDownHandler);
  // An object that handles clicks but not pointer-down still becomes the press target, which
  // EndPress needs to send the click.
  if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  float time = Time::UnscaledTimeSinceStart();
  // Has to run before SetPointerPress and the clickTime update below, as it compares with the
  // previous press. Time runs from press to press: a second press on the same object inside
  // kClickInterval counts 2, one on another object starts again at 1.
  if (newPressed == pointerEvent.LastPress() && time - pointerEvent.clickTime < kClickInterval)
    ++pointerEvent.clickCount;
  else
    pointerEvent.clickCount = 1;
  pointerEvent.SetPointerPress(newPressed);
  pointerEvent.rawPointerPress = currentOverGo;
  pointerEvent.clickTime = time;
  return currentOverGo;
}

// The order matters: pointer-up, then click or drop, then end-drag. pointerDrag and dragging are
// cleared last, so drop and end-drag handlers can still read them, while the press target is
// already gone when end-drag runs.
void StandaloneInputModule::EndPress(PointerEventData& pointerEvent, GameObject* currentOverGo) {
  ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
  // Looked up where the pointer is now: a release over something with another click handler is no
  // click of the pressed object, and a drop is tried instead if a drag is on.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  if (pointerEvent.PointerPress() && pointerEvent.PointerPress() == clickHandler &&
      pointerEvent.eligibleForClick)
    ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent, ExecuteEvents::pointerClickHandler);
  else if (pointerEvent.pointerDrag && pointerEvent.dragging)
    ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::dropHandler);

  pointerEvent.eligibleForClick = false;
  pointerEvent.SetPointerPress(nullptr);
  pointerEvent.rawPointerPress.Reset();
  if (pointerEvent.pointerDrag && pointerEvent.dragging)
    ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::endDragHandler);
  pointerEvent.dragging = false;
  pointerEvent.pointerDrag.Reset();
}

// A touch that begins and ends in the same frame runs both halves, press first.
void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
  GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    BeginPress(pointerEvent, true);
    // The drag target is chosen at the press and kept until EndPress, so a drag stays with it
    // after the pointer has left it. It is told at once, before any movement; ScrollRect uses that
    // to stop a glide.
    pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    if (pointerEvent.pointerDrag)
      ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent,
                             ExecuteEvents::initializePotentialDrag);
    inputPointerEvent_ = pointerEvent.SharedFromThis();
  }
  if (released) {
    EndPress(pointerEvent, currentOverGo);
    // A lifted finger hovers over nothing, so the exit is sent here; ReleaseMouse instead moves
    // the hover to what lies under the pointer.
    ExecuteEvents::ExecuteHierarchy(pointerEvent.pointerEnter.Get(), pointerEvent,
                                    ExecuteEvents::pointerExitHandler);
    pointerEvent.pointerEnter.Reset();
    inputPointerEvent_ = pointerEvent.SharedFromThis();
  }
}

// ---- Mouse -------------------------------------------------------------------------------------

void StandaloneInputModule::ProcessMouseEvent() {
  MouseState& mouseData = GetMousePointerEventData();
  MouseButtonEventData& left = mouseData.GetButtonState(InputButton::Left);
  currentFocusedGameObject_ = left.buttonData->pointerCurrentRaycast.gameObject;

  ProcessMousePress(left);
  // The move step runs for the left button's record alone; the other two buttons get press and
  // drag handling.
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);
  for (InputButton other : {InputButton::Right, InputButton::Middle}) {
    MouseButtonEventData& data = mouseData.GetButtonState(other);
    ProcessMousePress(data);
    ProcessDrag(*data.buttonData);
  }

  PointerEventData& leftData = *left.buttonData;
  if (!Mathf::Approximately(leftData.scrollDelta.SqrMagnitude(), 0.0f)) {
    GameObject* scrollHandler =
        ExecuteEvents::GetEventHandler<IScrollHandler>(leftData.pointerCurrentRaycast.gameObject.Get());
    ExecuteEvents::ExecuteHierarchy(scrollHandler, leftData, ExecuteEvents::scrollHandler);
  }
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& data) {
  PointerEventData& pointerEvent = *data.buttonData;
  GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.Get();
  if (data.PressedThisFrame()) {
    BeginPress(pointerEvent, false);
    pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    if (pointerEvent.pointerDrag)
      ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent,
                             ExecuteEvents::initializePotentialDrag);
    inputPointerEvent_ = pointerEvent.SharedFromThis();
  }
  // Tested after the press, so a click shorter than a frame sends both down and up.
  if (data.ReleasedThisFrame()) ReleaseMouse(pointerEvent, currentOverGo);
}

void StandaloneInputModule::ReleaseMouse(PointerEventData& pointerEvent, GameObject* currentOverGo) {
  EndPress(pointerEvent, currentOverGo);
  // What the pointer moved onto while pressing something else gets its enter now.
  if (currentOverGo != pointerEvent.pointerEnter.Get()) {
    HandlePointerExitAndEnter(pointerEvent, nullptr);
    HandlePointerExitAndEnter(pointerEvent, currentOverGo);
  }
  inputPointerEvent_ = pointerEvent.SharedFromThis();
}

// ---- Navigation --------------------------------------------------------------------------------

Vector2 StandaloneInputModule::GetRawMoveVector() {
  BaseInput* input = GetInput();
  Vector2 move(input->GetAxisRaw(horizontalAxis), input->GetAxisRaw(verticalAxis));
  // On the frame the button goes down a partial axis value counts as full: 0.3 becomes 1, -0.3
  // becomes -1, and 0 stays 0. Later frames use the raw value.
  if (input->GetButtonDown(horizontalAxis)) {
    if (move.x < 0.0f) move.x = -1.0f;
    if (move.x > 0.0f) move.x = 1.0f;
  }
  if (input->GetButtonDown(verticalAxis)) {
    if (move.y < 0.0f) move.y = -1.0f;
    if (move.y > 0.0f) move.y = 1.0f;
  }
  return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
  float time = Time::UnscaledTimeSinceStart();
  Vector2 movement = GetRawMoveVector();
  if (Mathf::Approximately(movement.x, 0.0f) && Mathf::Approximately(movement.y, 0.0f)) {
    consecutiveMoveCount_ = 0;
    return false;
  }
  // The first repeat of a held direction waits longer than the ones after it; a turn of 90
  // degrees or more repeats at the plain rate.
  bool similarDir = Vector2::Dot(movement, lastMoveVector_) > 0.0f;
  // With repeatDelay 0.5 and 10 actions per second, a direction whose first move goes out at time
  // 0 moves again after 0.5 s and then about every 0.1 s. The long wait applies at a count of 1,
  // meaning one move sent so far in this run.
  float wait = (similarDir && consecutiveMoveCount_ == 1) ? repeatDelay : 1.0f / inputActionsPerSecond;
  if (time <= prevActionTime_ + wait) return false;

  AxisEventData& axisEventData = GetAxisEventData(movement.x, movement.y, kMoveDeadZone);
  // Too small a push for a direction: no event goes out, and the time and direction of the last
  // move stay as they were.
  if (axisEventData.moveDir == MoveDirection::None) {
    consecutiveMoveCount_ = 0;
    return axisEventData.Used();
  }
  EventSystem* system = GetEventSystem();
  ExecuteEvents::Execute(system ? system->CurrentSelectedGameObject() : nullptr, axisEventData,
                         ExecuteEvents::moveHandler);
  // A turn starts a new run at 1, so the new direction gets its own long first wait.
  consecutiveMoveCount_ = similarDir ? consecutiveMoveCount_ + 1 : 1;
  prevActionTime_ = time;
  lastMoveVector_ = movement;
  return axisEventData.Used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  EventSystem* system = GetEventSystem();
  GameObject* selected = system ? system->CurrentSelectedGameObject() : nullptr;
  if (!selected) return false;
  BaseEventData& data = GetBaseEventData();
  BaseInput* input = GetInput();
  // Submit and cancel are tested separately: with both pressed in one frame the selected object
  // gets both, sharing one data object.
  if (input->GetButtonDown(submitButton))
    ExecuteEvents::Execute(selected, data, ExecuteEvents::submitHandler);
  if (input->GetButtonDown(cancelButton))
    ExecuteEvents::Execute(selected, data, ExecuteEvents::cancelHandler);
  return data.Used();
}

}  // namespace engine
