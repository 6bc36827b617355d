/*
 * Derives a member's log tag from its runtime class and turns use of a missing architecture into
 * an exception naming that class.
 */
#include "engine/arch/interfaces.h"

#include <typeindex>

#include "engine/arch/type_name.h"
#include "engine/core/log.h"

namespace engine::arch {

// Dereferencing this makes typeid report the runtime class, so a TimerSystem logs as TimerSystem
// although this code sits in the base.
std::string IBelongToArchitecture::logTag() const { return ShortTypeName(TypeName(typeid(*this))); }

void IBelongToArchitecture::Log(std::string_view message) const {
  engine::Log::Message(Tagged(logTag(), message));
}

void IBelongToArchitecture::LogWarning(std::string_view message) const {
  engine::Log::Warning(Tagged(logTag(), message));
}

void IBelongToArchitecture::LogError(std::string_view message) const {
  engine::Log::Error(Tagged(logTag(), message));
}

IArchitecture& RequireArchitecture(const IBelongToArchitecture& member) {
  IArchitecture* architecture = member.GetArchitecture();
  if (architecture == nullptr) {
    throw std::logic_error(member.logTag() + " used its architecture before it was given one");
  }
  return *architecture;
}

}  // namespace engine::arch
