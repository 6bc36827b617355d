#pragma once
// Forwards the UI move (navigation) event of its object to one action.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

class MoveHandlerTrigger : public engine::Behaviour, public engine::IMoveHandler {
 public:
  std::function<void(engine::AxisEventData&)> onMove;

  void OnMove(engine::AxisEventData& eventData) override {
    if (onMove) onMove(eventData);
  }
};
