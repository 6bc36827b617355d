#pragma once
// Passes the end of each drag the engine's event system delivers to its object on to the handlers
// of `onEndDrag`. Code adds one to an object that has none.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

class EndDragTrigger : public engine::Behaviour, public engine::IEndDragHandler {
 public:
  engine::Event<engine::PointerEventData&> onEndDrag;

  void OnEndDrag(engine::PointerEventData& eventData) override { onEndDrag.Invoke(eventData); }
};
