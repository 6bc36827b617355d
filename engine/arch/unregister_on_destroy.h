#pragma once
// Ends registrations when a scene object is destroyed, for components that register for events
// when created and must stop hearing them when their object goes.

#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine::arch {

// The hidden component that holds the handles; one per object, added on first use.
class UnRegisterOnDestroyTrigger : public engine::Behaviour {
 public:
  void Add(IUnRegister handle) { handles_.push_back(std::move(handle)); }
  void OnDestroy() override {
    for (const IUnRegister& h : handles_) h.UnRegister();
    handles_.clear();
  }

 private:
  std::vector<IUnRegister> handles_;
};

// Keeps the registration until `owner` is destroyed; returns the handle for chaining.
inline IUnRegister UnRegisterWhenGameObjectDestroyed(IUnRegister handle, engine::GameObject& owner) {
  owner.GetOrAddComponent<UnRegisterOnDestroyTrigger>()->Add(handle);
  return handle;
}

}  // namespace engine::arch
