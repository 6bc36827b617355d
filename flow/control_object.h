#pragma once
// A plain input-lock handle. Each user makes its own with Create and keeps it for its lifetime;
// the registry holds it weakly, so dropping the last reference releases its lock.

#include <memory>

#include "flow/i_control.h"
#include "foundation/i_control_object.h"

namespace Framework {

class ControlObject final : public IControl, public IControlObject {
  struct Key {};

 public:
  explicit ControlObject(Key) {}

  // A new handle, already registered with the ControlManager.
  static std::shared_ptr<ControlObject> Create();

  bool isControlled() const override { return _isControlled; }
  void isControlled(bool value) override { _isControlled = value; }
  bool isLocked() const override { return _isLocked; }
  // Stores the flag and lets the manager report a change of the global state.
  void isLocked(bool value) override;

 private:
  bool _isControlled = false;
  bool _isLocked = false;
};

}  // namespace Framework
