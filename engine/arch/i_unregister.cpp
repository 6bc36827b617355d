#include "engine/arch/i_unregister.h"

#include <utility>

namespace engine::arch {

IUnRegister::IUnRegister(std::function<void()> unRegister)
    : unRegister_(std::make_shared<std::function<void()>>(std::move(unRegister))) {}

void IUnRegister::UnRegister() const {
  if (!unRegister_ || !*unRegister_) return;
  // Taken out first: the action may destroy the object that holds this handle.
  std::function<void()> action = std::exchange(*unRegister_, nullptr);
  action();
}

}  // namespace engine::arch
