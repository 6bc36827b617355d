/*
 * Answers from the installed check alone when there is one, otherwise from the event system,
 * asking about the first touch before the mouse.
 */
#include "painting/doodling/check_mouse_on_ui.h"

#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

namespace DoodlingInput {

bool CheckMouseOnUI() {
  if (pointerOverInterface) return pointerOverInterface();
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return false;
  if (engine::Input::TouchCount() > 0) return events->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
  return events->IsPointerOverGameObject();
}

}  // namespace DoodlingInput
