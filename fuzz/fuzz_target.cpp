/*
 * Keeps the replay table in a function-local static, so registrations made during static
 * initialisation find it already built.
 */
#include "fuzz/fuzz_target.h"

#include "fuzz/fuzz_registry.h"

namespace fuzz {

std::vector<std::pair<std::string, Target>>& Targets() {
  static std::vector<std::pair<std::string, Target>> targets;
  return targets;
}

bool Register(std::string_view name, Target target) {
  Targets().emplace_back(std::string(name), target);
  return true;
}

}  // namespace fuzz
