/*
 * Registers itself on construction and has the manager compare the global state after each lock
 * write.
 */
#include "flow/control_component.h"

#include "flow/control_manager.h"

namespace Framework {

ControlComponent::ControlComponent() { ControlManager::AddControl(this); }

void ControlComponent::isLocked(bool value) {
  _isLocked = value;
  ControlManager::CheckLockChange();
}

}  // namespace Framework
