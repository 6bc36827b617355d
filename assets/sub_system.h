#pragma once
// The base of the asset system's sub-systems: it binds them to the root for logging, routines on
// the root's persistent host, and typed events on the architecture's bus. Its registrations end
// with it.

#include <functional>
#include <string_view>
#include <vector>

#include "assets/addressable_system.h"
#include "engine/arch/i_unregister.h"
#include "engine/core/routine.h"

namespace OSTREL::Addressable {

class SubSystem {
 public:
  explicit SubSystem(AddressableSystem& system);
  virtual ~SubSystem();
  SubSystem(const SubSystem&) = delete;
  SubSystem& operator=(const SubSystem&) = delete;

  AddressableSystem* system = nullptr;

  template <class T>
  void RegisterEvent(std::function<void(const T&)> handler) {
    _registrations.push_back(system->RegisterEvent<T>(std::move(handler)));
  }
  // Main thread only: the event bus is not synchronised, so worker threads hand what they have to
  // the main thread first.
  template <class T>
  void SendEvent(const T& e) const {
    system->SendEvent(e);
  }

  // "[AddressableSystem] message"
  void Log(std::string_view message) const;
  void LogError(std::string_view message) const;

  // On the root's host component, so that the routine lives as long as that persistent object.
  // An empty handle (logged) once the host is gone.
  engine::RoutineHandle StartCoroutine(engine::Routine routine);
  void StopCoroutine(const engine::RoutineHandle& handle);

 private:
  std::vector<engine::arch::IUnRegister> _registrations;
};

}  // namespace OSTREL::Addressable
