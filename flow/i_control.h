#pragma once
// A handle of the global input lock: locked while its user's guarded work runs, and controlled
// while its user claims exclusive control.

namespace Framework {

class IControl {
 public:
  virtual ~IControl() = default;
  virtual bool isControlled() const = 0;
  virtual void isControlled(bool value) = 0;
  virtual bool isLocked() const = 0;
  virtual void isLocked(bool value) = 0;
};

}  // namespace Framework
