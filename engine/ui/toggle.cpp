#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  isOn_ = value;
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Flip();
}

void Toggle::OnSubmit(BaseEventData& eventData) {
  (void)eventData;
  Flip();
}

}  // namespace engine
