#pragma once
// A control that calls its click listeners when it is clicked (or submitted) while it is active
// and interactable.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  // The click listeners, called in the order they were added. Listeners are not copied with the
  // object.
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
};

}  // namespace engine
