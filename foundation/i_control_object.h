#pragma once
// An input-lock handle of the game's view framework: input stays locked while any live handle is
// locked, so dropping a handle releases its lock.

class IControlObject {
 public:
  virtual ~IControlObject() = default;
  virtual void isLocked(bool locked) = 0;
};
