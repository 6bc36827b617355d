/*
 * Registers handlers on an event trigger by pairing each with an event type and passing it to
 * AddCall. A handler without arguments is wrapped into one that takes the event data and discards
 * it, so both forms end in the same AddCall overload, which builds the entry and appends it to the
 * trigger's list. Handlers are moved along the way, so what they captured ends up owned by the
 * entry.
 */
#include "foundation/ui_ext_fun.h"

#include "engine/core/log.h"

using engine::EventTrigger;
using engine::EventTriggerType;

void UIExtFun::AddOnPointerEnter(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::PointerEnter);
}
void UIExtFun::AddOnPointerExit(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::PointerExit);
}
void UIExtFun::AddOnPointerDown(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::PointerDown);
}
void UIExtFun::AddOnPointerUp(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::PointerUp);
}
void UIExtFun::AddOnPointerClick(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::PointerClick);
}
void UIExtFun::AddOnDrag(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::Drag);
}
void UIExtFun::AddOnDrop(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::Drop);
}
void UIExtFun::AddOnScroll(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::Scroll);
}
void UIExtFun::AddOnSelect(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::Select);
}
void UIExtFun::AddOnUpdateSelect(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::UpdateSelected);
}
void UIExtFun::AddOnDeselect(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::Deselect);
}
void UIExtFun::AddOnMove(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::Move);
}
// A lambda's parameters pick the overload: one taking BaseEventData& lands here and receives the
// event data, one taking nothing goes to the form above.
void UIExtFun::AddOnMove(EventTrigger* trigger, DataCall call) {
  AddCall(trigger, std::move(call), EventTriggerType::Move);
}
void UIExtFun::AddOnInitializePotentialDrag(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::InitializePotentialDrag);
}
void UIExtFun::AddOnBeginDrag(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::BeginDrag);
}
void UIExtFun::AddOnEndDrag(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::EndDrag);
}
void UIExtFun::AddOnSubmit(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::Submit);
}
void UIExtFun::AddOnCancel(EventTrigger* trigger, Call call) {
  AddCall(trigger, std::move(call), EventTriggerType::Cancel);
}

void UIExtFun::AddCall(EventTrigger* trigger, Call call, EventTriggerType type) {
  // The test has to come before the wrapping: the lambda built below always makes a non-empty
  // function, so the other overload could no longer tell that the handler was empty.
  if (!call) return;
  AddCall(trigger, DataCall([call = std::move(call)](engine::BaseEventData&) { call(); }), type);
}

void UIExtFun::AddCall(EventTrigger* trigger, DataCall call, EventTriggerType type) {
  // An empty handler returns before the trigger is tested, so a null trigger is reported only when
  // there is something to add.
  if (!call) return;
  ENGINE_FAIL_COND_MSG(!trigger, engine::Tagged("UIExtFun", "a handler needs an event trigger"));
  EventTrigger::Entry entry;
  entry.eventID = type;
  entry.callback.Add(std::move(call));
  trigger->triggers.push_back(std::move(entry));
}
