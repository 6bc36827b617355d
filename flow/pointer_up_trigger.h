#pragma once
// Passes each pointer release the engine's event system delivers to its object on to the handlers
// of `onPointerUp`. Code adds one to an object that has none.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

class PointerUpTrigger : public engine::Behaviour, public engine::IPointerUpHandler {
 public:
  engine::Event<engine::PointerEventData&> onPointerUp;

  void OnPointerUp(engine::PointerEventData& eventData) override { onPointerUp.Invoke(eventData); }
};
