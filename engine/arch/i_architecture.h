#pragma once
// What an architecture offers its members and controllers: registering and getting systems, models
// and utilities by type, sending commands, and the typed events. The templates below are the whole
// surface; a container implements the few type-erased operations behind them, and a root forwards
// them to its container.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/arch/interfaces.h"
#include "engine/arch/ioc_container.h"
#include "engine/arch/type_event_system.h"
#include "engine/arch/type_name.h"
#include "engine/core/log.h"

namespace engine::arch {

template <class TRoot, class TContainer>
class ArchitectureProxy;

class IArchitecture {
 public:
  virtual ~IArchitecture() = default;

  // Gives the system the container and stores it under S, then initialises it at once when the
  // container is already initialised or initImmediate is set; otherwise when the container is.
  template <class S>
  void RegisterSystem(std::unique_ptr<S> system, bool initImmediate = false) {
    static_assert(std::is_base_of_v<ISystem, S>, "a system derives from ISystem");
    ENGINE_FAIL_COND_MSG(!system,
                         Tagged("Architecture", "RegisterSystem without a system: " + TypeName<S>()));
    ISystem* member = system.get();
    void* typed = system.get();
    AddSystem(
        {typeid(S), InstanceKind::System, typed, member, nullptr, std::shared_ptr<void>(std::move(system))},
        initImmediate);
  }

  // As RegisterSystem, without the choice: at once when the container is initialised, else then.
  template <class M>
  void RegisterModel(std::unique_ptr<M> model) {
    static_assert(std::is_base_of_v<IModel, M>, "a model derives from IModel");
    ENGINE_FAIL_COND_MSG(!model, Tagged("Architecture", "RegisterModel without a model: " + TypeName<M>()));
    IModel* member = model.get();
    void* typed = model.get();
    AddModel(
        {typeid(M), InstanceKind::Model, typed, nullptr, member, std::shared_ptr<void>(std::move(model))});
  }

  // Stores the utility under U, usually an interface it implements: RegisterUtility<IPrefs>(...).
  template <class U>
  void RegisterUtility(std::unique_ptr<U> utility) {
    static_assert(std::is_base_of_v<IUtility, U>, "a utility (or its interface) derives from IUtility");
    ENGINE_FAIL_COND_MSG(!utility,
                         Tagged("Architecture", "RegisterUtility without a utility: " + TypeName<U>()));
    void* typed = utility.get();
    AddUtility({typeid(U), InstanceKind::Utility, typed, nullptr, nullptr,
                std::shared_ptr<void>(std::move(utility))});
  }

  // The instance registered under exactly that type, or none.
  template <class S>
  S* GetSystem() const {
    return static_cast<S*>(Container().Get(typeid(S), InstanceKind::System));
  }
  template <class M>
  M* GetModel() const {
    return static_cast<M*>(Container().Get(typeid(M), InstanceKind::Model));
  }
  IModel* GetModel(std::type_index type) const {
    const Registration* r = Container().Find(type);
    return r != nullptr ? r->model : nullptr;
  }
  template <class U>
  U* GetUtility() const {
    return static_cast<U*>(Container().Get(typeid(U), InstanceKind::Utility));
  }

  // New lists, in registration order.
  std::vector<IModel*> GetAllModels() const { return Container().Models(); }
  std::vector<ISystem*> GetAllSystems() const { return Container().Systems(); }

  // Gives the command this architecture and runs it before returning; the caller may read what the
  // command kept afterwards.
  void SendCommand(ICommand& command) { ExecuteCommand(command); }
  void SendCommand(ICommand&& command) { ExecuteCommand(command); }
  template <class C>
  void SendCommand() {
    C command;
    ExecuteCommand(command);
  }

  template <class E>
  void SendEvent(const E& e) {
    EventBus().Send(e);
  }
  template <class E>
  void SendEvent() {
    EventBus().template Send<E>();
  }

  // The handler may take a base class of E; it is still called only for E itself.
  template <class E>
  IUnRegister RegisterEvent(std::function<void(const E&)> handler) {
    return EventBus().template Register<E>(std::move(handler));
  }
  template <class E, class Obj, class C, class Arg>
  requires std::derived_from<Obj, C> && std::convertible_to<const E&, const Arg&> IUnRegister
  RegisterEvent(Obj* target, void (C::*method)(const Arg&)) {
    return EventBus().template Register<E>(target, method);
  }
  template <class E, class Arg>
  requires std::convertible_to<const E&, const Arg&> IUnRegister RegisterEvent(void (*handler)(const Arg&)) {
    return EventBus().template Register<E>(handler);
  }
  template <class E, class Obj, class C, class Arg>
  requires std::derived_from<Obj, C>
  void UnRegisterEvent(Obj* target, void (C::*method)(const Arg&)) {
    EventBus().template UnRegister<E>(target, method);
  }
  template <class E, class Arg>
  void UnRegisterEvent(void (*handler)(const Arg&)) {
    EventBus().template UnRegister<E>(handler);
  }

  void ClearAllEvent() { EventBus().Clear(); }

 protected:
  template <class TRoot, class TContainer>
  friend class ArchitectureProxy;

  virtual void AddSystem(Registration registration, bool initImmediate) = 0;
  virtual void AddModel(Registration registration) = 0;
  virtual void AddUtility(Registration registration) = 0;
  virtual const IocContainer& Container() const = 0;
  virtual TypeEventSystem& EventBus() = 0;
  virtual void ExecuteCommand(ICommand& command) = 0;
};

}  // namespace engine::arch
