/*
 * Create registers the new handle with the manager, and each lock write makes the manager compare
 * the global state.
 */
#include "flow/control_object.h"

#include "flow/control_manager.h"

namespace Framework {

std::shared_ptr<ControlObject> ControlObject::Create() {
  auto control = std::make_shared<ControlObject>(Key{});
  ControlManager::AddControl(control);
  return control;
}

void ControlObject::isLocked(bool value) {
  _isLocked = value;
  ControlManager::CheckLockChange();
}

}  // namespace Framework
