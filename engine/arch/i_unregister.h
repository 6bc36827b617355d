#pragma once
// The handle a registration returns: UnRegister ends that registration. Copies share one
// registration, so it ends once whichever copy is used; a handle whose event bus or property is
// already gone does nothing. Hooks that end a registration on some later occasion (an object
// being destroyed, say) keep a copy and call UnRegister then.

#include <functional>
#include <memory>

namespace engine::arch {

class IUnRegister {
 public:
  IUnRegister() = default;
  explicit IUnRegister(std::function<void()> unRegister);

  void UnRegister() const;

 private:
  std::shared_ptr<std::function<void()>> unRegister_;
};

}  // namespace engine::arch
