/*
 * Counts the work in flight in one atomic that Begin raises and a token's deleter lowers.
 */
#include "engine/core/background_work.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<int>& Count() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace

BackgroundWork::Token BackgroundWork::Begin() {
  Count().fetch_add(1);
  // The deleter runs although the pointer is null; a live token therefore tests false.
  return Token(nullptr, [](void*) { Count().fetch_sub(1); });
}

int BackgroundWork::InFlight() { return Count().load(); }

}  // namespace engine
