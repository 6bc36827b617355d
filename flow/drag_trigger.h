#pragma once
// Passes each drag step the engine's event system delivers to its object on to the handlers of
// `onDrag`. Code adds one to an object that has none.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

class DragTrigger : public engine::Behaviour, public engine::IDragHandler {
 public:
  engine::Event<engine::PointerEventData&> onDrag;

  void OnDrag(engine::PointerEventData& eventData) override { onDrag.Invoke(eventData); }
};
