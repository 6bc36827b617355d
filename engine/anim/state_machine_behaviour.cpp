/*
 * Maps type names to factory functions in one shared table; Add fills it, and Create looks a name
 * up and passes ownership of the new object to the caller.
 */
#include "engine/anim/state_machine_behaviour.h"

#include <map>

#include "engine/core/log.h"

namespace engine {

namespace {
// Built on first use, so a registration made during static initialisation finds a constructed map.
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Table() {
  static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> table;
  return table;
}
}  // namespace

bool StateMachineBehaviourRegistry::Add(std::string_view name, Factory factory) {
  auto [it, added] = Table().emplace(std::string(name), factory);
  // emplace keeps an existing entry, so the first factory stays; only the identical function
  // pointer counts as a repeat.
  if (added || it->second == factory) return true;
  Log::Error(
      Tagged("Animator", "the state callback name '" + std::string(name) + "' is taken by another type"));
  return false;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name,
                                                                             const Json& fields) {
  auto it = Table().find(name);
  if (it == Table().end()) {
    Log::Error(Tagged("Animator", "no state callback type is named '" + std::string(name) + "'"));
    return nullptr;
  }
  return it->second(fields);
}

}  // namespace engine
