#pragma once
// Adds handlers to the engine's event trigger in one call per event kind. Every call appends an
// entry of its own, so a handler added twice runs twice; a null handler adds nothing.

#include <functional>

#include "engine/ui/event_trigger.h"

class UIExtFun {
 public:
  using Call = std::function<void()>;
  using DataCall = std::function<void(engine::BaseEventData&)>;

  static void AddOnPointerEnter(engine::EventTrigger* trigger, Call call);
  static void AddOnPointerExit(engine::EventTrigger* trigger, Call call);
  static void AddOnPointerDown(engine::EventTrigger* trigger, Call call);
  static void AddOnPointerUp(engine::EventTrigger* trigger, Call call);
  static void AddOnPointerClick(engine::EventTrigger* trigger, Call call);
  static void AddOnDrag(engine::EventTrigger* trigger, Call call);
  static void AddOnDrop(engine::EventTrigger* trigger, Call call);
  static void AddOnScroll(engine::EventTrigger* trigger, Call call);
  static void AddOnSelect(engine::EventTrigger* trigger, Call call);
  static void AddOnUpdateSelect(engine::EventTrigger* trigger, Call call);
  static void AddOnDeselect(engine::EventTrigger* trigger, Call call);
  static void AddOnMove(engine::EventTrigger* trigger, Call call);
  static void AddOnMove(engine::EventTrigger* trigger, DataCall call);
  static void AddOnInitializePotentialDrag(engine::EventTrigger* trigger, Call call);
  static void AddOnBeginDrag(engine::EventTrigger* trigger, Call call);
  static void AddOnEndDrag(engine::EventTrigger* trigger, Call call);
  static void AddOnSubmit(engine::EventTrigger* trigger, Call call);
  static void AddOnCancel(engine::EventTrigger* trigger, Call call);

  // Appends one entry of the kind whose callback runs `call`.
  static void AddCall(engine::EventTrigger* trigger, Call call, engine::EventTriggerType type);
  static void AddCall(engine::EventTrigger* trigger, DataCall call, engine::EventTriggerType type);
};
