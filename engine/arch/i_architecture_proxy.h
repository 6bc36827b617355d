#pragma once
// A root of a shared container: it fills the container in its Init, which the container runs once,
// on the first access after the root became known.

namespace engine::arch {

class IArchitectureProxy {
 public:
  virtual ~IArchitectureProxy() = default;
  virtual void Init() = 0;
  virtual bool isInited() const = 0;
  virtual void isInited(bool value) = 0;
};

}  // namespace engine::arch
