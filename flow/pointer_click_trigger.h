#pragma once
// Passes each click the engine's event system delivers to its object on to the handlers of
// `onPointerClick`. Code adds one to an object that has none.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

class PointerClickTrigger : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::Event<engine::PointerEventData&> onPointerClick;

  void OnPointerClick(engine::PointerEventData& eventData) override { onPointerClick.Invoke(eventData); }
};
