/*
 * Forwards the pointer and drag callbacks of a game object to handler lists that other code can
 * fill. Callers obtain the listener through Get and add handlers to its events; each callback then
 * passes on the listener's own game object and the event data.
 */
#include "foundation/event_trigger_listener.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace OSTREL::MODULE {

// Repeated calls for one object share a single listener, so handlers added by different callers
// end up in the same lists.
EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
  if (!go) return nullptr;
  return go->GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::Remove(engine::GameObject* go) {
  if (!go) return;
  if (auto* listener = go->GetComponent<EventTriggerListener>()) engine::Object::Destroy(listener);
}

void EventTriggerListener::Remove(engine::Graphic* graphic) {
  if (graphic) Remove(graphic->gameObject());
}

// Replaces every handler of OnDown and OnUp, including those added by others; an empty argument
// just leaves that event without handlers. Click handlers are untouched.
void EventTriggerListener::SetCommonClick(PointerAction::Handler onPointDown,
                                          PointerAction::Handler onPointUp) {
  OnDown.Clear();
  if (onPointDown) OnDown.Add(std::move(onPointDown));
  OnUp.Clear();
  if (onPointUp) OnUp.Add(std::move(onPointUp));
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData& eventData) {
  // Handlers that take the object and event data run before the ones without arguments.
  OnClick.Invoke(gameObject(), eventData);
  OnUnityClick.Invoke();
}

void EventTriggerListener::OnPointerDown(engine::PointerEventData& eventData) {
  OnDown.Invoke(gameObject(), eventData);
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData& eventData) {
  OnEnter.Invoke(gameObject(), eventData);
}

void EventTriggerListener::OnPointerExit(engine::PointerEventData& eventData) {
  OnExit.Invoke(gameObject(), eventData);
}

void EventTriggerListener::OnPointerUp(engine::PointerEventData& eventData) {
  OnUp.Invoke(gameObject(), eventData);
}

void EventTriggerListener::OnDrag(engine::PointerEventData& eventData) {
  OnDragging.Invoke(gameObject(), eventData);
}

void EventTriggerListener::OnBeginDrag(engine::PointerEventData& eventData) {
  OnBeginDragging.Invoke(gameObject(), eventData);
}

void EventTriggerListener::OnEndDrag(engine::PointerEventData& eventData) {
  OnEndDragging.Invoke(gameObject(), eventData);
}

void EventTriggerListener::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  OnInitializePotentialDragging.Invoke(gameObject(), eventData);
}

}  // namespace OSTREL::MODULE
