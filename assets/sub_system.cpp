/*
 * Forwards logging and routines to the root system, held as a raw pointer that must outlive this
 * object, and ends the collected event registrations on destruction.
 */
#include "assets/sub_system.h"

namespace OSTREL::Addressable {

SubSystem::SubSystem(AddressableSystem& root) : system(&root) {}

SubSystem::~SubSystem() {
  for (const engine::arch::IUnRegister& registration : _registrations) registration.UnRegister();
}

void SubSystem::Log(std::string_view message) const { system->Log(message); }

void SubSystem::LogError(std::string_view message) const { system->LogError(message); }

engine::RoutineHandle SubSystem::StartCoroutine(engine::Routine routine) {
  AddressableSystem::AddressableSystemScript* host = system->behaviour.Get();
  if (!host) {
    LogError("the host of the asset system is gone; a routine was not started");
    return {};
  }
  return host->StartCoroutine(std::move(routine));
}

// With the host gone nothing is stopped and, unlike a refused start, nothing is logged.
void SubSystem::StopCoroutine(const engine::RoutineHandle& handle) {
  if (AddressableSystem::AddressableSystemScript* host = system->behaviour.Get()) host->StopCoroutine(handle);
}

}  // namespace OSTREL::Addressable
