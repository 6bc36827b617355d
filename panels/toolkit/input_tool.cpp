/*
 * Static tests that share one flag, which answers before the event system is asked.
 */
#include "panels/toolkit/input_tool.h"

#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

bool InputTool::CheckMouseOnUI() { return isOnUI || CheckMouseOnUGUI(); }

bool InputTool::CheckMouseOnUGUI() {
  engine::EventSystem* system = engine::EventSystem::Current();
  if (!system) return false;
  // GetTouch(0) needs a touch to exist, hence the count first.
  if (engine::Input::TouchSupported() && engine::Input::TouchCount() > 0)
    return system->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
  return system->IsPointerOverGameObject();
}
