#pragma once
// A root of the shared container TContainer (an Architecture<TContainer>). TRoot derives from
// ArchitectureProxy<TRoot, TContainer> and fills the container in its Init, which runs exactly once:
// within the first access to Interface through TRoot. Every root hands out the same container, and
// every operation on a root goes to that container.
//
//   class LauncherRoot : public engine::arch::ArchitectureProxy<LauncherRoot, GameArchitecture> {
//     void Init() override { RegisterSystem(std::make_unique<TimerSystem>()); }
//   };

#include <utility>

#include "engine/arch/i_architecture.h"
#include "engine/arch/i_architecture_proxy.h"

namespace engine::arch {

template <class TRoot, class TContainer>
class ArchitectureProxy : public IArchitecture, public IArchitectureProxy {
 public:
  static IArchitecture* Interface() {
    if (!_registered) {
      _registered = true;
      TContainer::template RegisterProxy<TRoot>([] { _registered = false; });
    }
    return TContainer::Interface();
  }

  bool isInited() const override { return isInited_; }
  void isInited(bool value) override { isInited_ = value; }

 protected:
  void AddSystem(Registration registration, bool initImmediate) override {
    Interface()->AddSystem(std::move(registration), initImmediate);
  }
  void AddModel(Registration registration) override { Interface()->AddModel(std::move(registration)); }
  void AddUtility(Registration registration) override { Interface()->AddUtility(std::move(registration)); }
  const IocContainer& Container() const override { return Interface()->Container(); }
  TypeEventSystem& EventBus() override { return Interface()->EventBus(); }
  void ExecuteCommand(ICommand& command) override { Interface()->ExecuteCommand(command); }

 private:
  static inline bool _registered = false;
  bool isInited_ = false;
};

}  // namespace engine::arch
