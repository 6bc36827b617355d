/*
 * Keeps the event data of the running press and drag as the gesture's state: begin and down store
 * it, end and up clear it, and the popup handler replays whatever is still stored as a normal end.
 */
#include "sandbox/sandbox_drag_trigger.h"

#include "state/game_events.h"

namespace Sandbox {

void SandboxDragTrigger::Awake() {
  _popupRegistration = RegisterEvent<UIPopupWillAppearEvent>(
      [this](const UIPopupWillAppearEvent& e) { OnUIPopupWillAppear(e); });
}

void SandboxDragTrigger::OnDestroy() { _popupRegistration.UnRegister(); }

void SandboxDragTrigger::OnPointerDown(engine::PointerEventData& e) {
  _downEventData = e.SharedFromThis();
  onPointerDown.Invoke(e);
}

void SandboxDragTrigger::OnPointerUp(engine::PointerEventData& e) {
  if (!_downEventData) return;
  _downEventData.reset();
  onPointerUp.Invoke(e);
}

void SandboxDragTrigger::OnBeginDrag(engine::PointerEventData& e) {
  _dragEventData = e.SharedFromThis();
  onBeginDrag.Invoke(e);
}

void SandboxDragTrigger::OnDrag(engine::PointerEventData& e) {
  if (!_dragEventData) return;
  // The newest event replaces the stored one, so a popup ends the drag with the data of the last
  // movement, not of its beginning.
  _dragEventData = e.SharedFromThis();
  onDrag.Invoke(e);
}

void SandboxDragTrigger::OnEndDrag(engine::PointerEventData& e) {
  if (!_dragEventData) return;
  // Cleared before the listeners run, so one that asks isDragging() already gets false.
  _dragEventData.reset();
  onEndDrag.Invoke(e);
}

void SandboxDragTrigger::OnUIPopupWillAppear(const UIPopupWillAppearEvent&) {
  // Held here: the handlers below clear the fields.
  if (std::shared_ptr<engine::PointerEventData> drag = _dragEventData) OnEndDrag(*drag);
  if (std::shared_ptr<engine::PointerEventData> down = _downEventData) OnPointerUp(*down);
}

}  // namespace Sandbox
