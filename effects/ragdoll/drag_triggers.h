#pragma once
// Pass the engine's drag start and drag end on an object on to callback lists.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

class BeginDragTrigger : public engine::Behaviour, public engine::IBeginDragHandler {
 public:
  engine::Event<engine::PointerEventData&> onBeginDrag;
  void OnBeginDrag(engine::PointerEventData& eventData) override { onBeginDrag.Invoke(eventData); }
};

class EndDragTrigger : public engine::Behaviour, public engine::IEndDragHandler {
 public:
  engine::Event<engine::PointerEventData&> onEndDrag;
  void OnEndDrag(engine::PointerEventData& eventData) override { onEndDrag.Invoke(eventData); }
};
