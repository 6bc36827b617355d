/*
 * Keeps the pressed, hovered and selected flags in step with the pointer and selection events it
 * receives. A selection is requested from the current event system; selected_ itself changes in
 * OnSelect and OnDeselect, not where the request is made.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::Select() {
  EventSystem* system = EventSystem::Current();
  if (!system || system->AlreadySelecting()) return;
  system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) {
    if (EventSystem* system = EventSystem::Current(); system && !system->AlreadySelecting())
      system->SetSelectedGameObject(gameObject(), eventData);
  }
  // Set even when the control isn't interactable, so IsPressed alone doesn't mean it may act.
  pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
  (void)eventData;
  pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
  (void)eventData;
  pointerInside_ = false;
}

void Selectable::OnSelect(BaseEventData& eventData) {
  (void)eventData;
  selected_ = true;
}

void Selectable::OnDeselect(BaseEventData& eventData) {
  (void)eventData;
  selected_ = false;
}

// selected_ is kept; its value is left to the select and deselect events.
void Selectable::OnDisable() {
  pressed_ = false;
  pointerInside_ = false;
}

}  // namespace engine
