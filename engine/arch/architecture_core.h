#pragma once
// The container behind Architecture<T>: its instances, the systems and models waiting for its
// initialisation, its event bus, and the roots (IArchitectureProxy) that fill it.

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/arch/i_architecture.h"
#include "engine/arch/i_architecture_proxy.h"

namespace engine::arch {

class ArchitectureCore : public IArchitecture {
 public:
  ~ArchitectureCore() override;
  ArchitectureCore(const ArchitectureCore&) = delete;
  ArchitectureCore& operator=(const ArchitectureCore&) = delete;

 protected:
  ArchitectureCore();

  // The container's own initialisation, run once on its first access.
  virtual void Init() = 0;

  // Run on every access: the first one initialises the container (the flag first, then Init, then
  // the waiting models and then the waiting systems, each in registration order); every access
  // then initialises, in the order they became known, the roots not yet initialised.
  void MakeSureInited();

  // Enters a root unless one of that type is known already. forget runs when the container is
  // reset, so that the root type can become known again.
  void AddRoot(std::type_index type, const std::function<std::unique_ptr<IArchitectureProxy>()>& make,
               std::function<void()> forget);

  // Deinitialises the systems and then the models, in registration order, and forgets the roots.
  void Deinit();

  void AddSystem(Registration registration, bool initImmediate) override;
  void AddModel(Registration registration) override;
  void AddUtility(Registration registration) override;
  const IocContainer& Container() const override { return container_; }
  TypeEventSystem& EventBus() override { return events_; }
  void ExecuteCommand(ICommand& command) override;

 private:
  struct Root {
    std::type_index type;
    std::unique_ptr<IArchitectureProxy> root;
    std::function<void()> forget;
  };

  // Declared first so that it outlives the members it calls.
  TypeEventSystem events_;
  IocContainer container_;
  bool inited_ = false;
  std::vector<ICanInit*> pendingModels_;
  std::vector<ICanInit*> pendingSystems_;
  std::vector<Root> roots_;
};

}  // namespace engine::arch
