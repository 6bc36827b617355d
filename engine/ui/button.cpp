/*
 * A left click and a submit both end in Press, which ignores them unless the button is active and
 * interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
  (void)eventData;
  Press();
}

}  // namespace engine
