/*
 * Brings clicks, submits and direct sets to one state change, which tells the group before the
 * listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool notify) {
  // Also ends the group's round trip: toggles already off are not announced again.
  if (isOn_ == value) return;
  isOn_ = value;
  if (isOn_)
    if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Holds back only the user's switching off; SetIsOn(false) from code still works.
  if (ToggleGroup* g = group_.Get(); g && isOn_ && !g->allowSwitchOff) return;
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
