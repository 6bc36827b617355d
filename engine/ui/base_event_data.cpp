/*
 * Looks up the input module and the selection through the event system on each call; once that
 * system is gone, both answers are null.
 */
#include "engine/ui/base_event_data.h"

#include "engine/ui/base_input_module.h"
#include "engine/ui/event_system.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

BaseInputModule* BaseEventData::CurrentInputModule() const {
  EventSystem* system = eventSystem_.Get();
  return system ? system->CurrentInputModule() : nullptr;
}

GameObject* BaseEventData::SelectedObject() const {
  EventSystem* system = eventSystem_.Get();
  return system ? system->CurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* selected) {
  // Hands this event along with the new selection; without a system nothing happens.
  if (EventSystem* system = eventSystem_.Get()) system->SetSelectedGameObject(selected, *this);
}

}  // namespace engine
