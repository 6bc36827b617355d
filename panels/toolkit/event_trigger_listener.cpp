/*
 * Turns the pointer callbacks of a UI element into events that other code can subscribe to, with
 * Get as the way to obtain the listener and Raise as the common path for the events that carry
 * data.
 */
#include "panels/toolkit/event_trigger_listener.h"

#include "engine/core/game_object.h"

// Null in gives null out. An existing listener comes back as it is, with its subscribers, so
// repeated calls add up on one component.
EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
  auto* listener = go->AddComponent<EventTriggerListener>();
  listener->OnUnityClick = std::make_shared<engine::Event<>>();
  return listener;
}

// Handlers share the one eventData by reference, so a change made by one is seen by the next.
void EventTriggerListener::Raise(const VoidDelegate1& event, engine::PointerEventData& eventData) {
  if (!event.Empty()) event.Invoke(gameObject(), eventData);
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData& eventData) {
  Raise(OnClick, eventData);
  // Empty on a listener that was added by other means than Get, hence the check.
  if (OnUnityClick) OnUnityClick->Invoke();
}

void EventTriggerListener::OnPointerDown(engine::PointerEventData& eventData) { Raise(OnDown, eventData); }
void EventTriggerListener::OnPointerEnter(engine::PointerEventData& eventData) { Raise(OnEnter, eventData); }
void EventTriggerListener::OnPointerExit(engine::PointerEventData& eventData) { Raise(OnExit, eventData); }
void EventTriggerListener::OnPointerUp(engine::PointerEventData& eventData) { Raise(OnUp, eventData); }
void EventTriggerListener::OnDrag(engine::PointerEventData& eventData) { Raise(OnDragging, eventData); }
void EventTriggerListener::OnBeginDrag(engine::PointerEventData& eventData) { Raise(OnBeginDragging, eventData); }
void EventTriggerListener::OnEndDrag(engine::PointerEventData& eventData) { Raise(OnEndDragging, eventData); }
void EventTriggerListener::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  Raise(OnInitializePotentialDragging, eventData);
}
