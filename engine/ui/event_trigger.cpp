/*
 * Turns each handler call into a walk over the entry list: every override passes its own kind and
 * the event data to Execute, which invokes the matching entries in order. Callbacks may edit the
 * list during the walk, so it is indexed and its size is checked again at each step.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
  // Entries added by a callback run from the next event on; a callback that removes entries
  // ends the walk at the new end.
  size_t count = triggers.size();
  // With three entries, a callback that appends a fourth does not see it run now, as the count
  // stays 3; one that shrinks the list to a single entry ends the walk after index 0.
  for (size_t i = 0; i < count && i < triggers.size(); ++i) {
    if (triggers[i].eventID != id) continue;
    // A copy: the callback may change the list it lives in.
    TriggerEvent callback = triggers[i].callback;
    // An exception that escapes from here skips the remaining entries; ExecuteEvents::Execute
    // catches and logs it when the event came through there.
    callback.Invoke(eventData);
  }
}

// The pointer data reaches callbacks as a BaseEventData reference, so one that needs the position
// or button has to cast it back.
void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerEnter, eventData);
}
void EventTrigger::OnPointerExit(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerExit, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) { Execute(EventTriggerType::Drag, eventData); }
void EventTrigger::OnDrop(PointerEventData& eventData) { Execute(EventTriggerType::Drop, eventData); }
void EventTrigger::OnPointerDown(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnSelect(BaseEventData& eventData) { Execute(EventTriggerType::Select, eventData); }
void EventTrigger::OnDeselect(BaseEventData& eventData) { Execute(EventTriggerType::Deselect, eventData); }
void EventTrigger::OnScroll(PointerEventData& eventData) { Execute(EventTriggerType::Scroll, eventData); }
// The data behind the base reference is an AxisEventData here, unlike the pointer kinds.
void EventTrigger::OnMove(AxisEventData& eventData) { Execute(EventTriggerType::Move, eventData); }
void EventTrigger::OnUpdateSelected(BaseEventData& eventData) {
  Execute(EventTriggerType::UpdateSelected, eventData);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) {
  Execute(EventTriggerType::InitializePotentialDrag, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
  Execute(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) { Execute(EventTriggerType::EndDrag, eventData); }
void EventTrigger::OnSubmit(BaseEventData& eventData) { Execute(EventTriggerType::Submit, eventData); }
void EventTrigger::OnCancel(BaseEventData& eventData) { Execute(EventTriggerType::Cancel, eventData); }

}  // namespace engine
