#pragma once
// The comb's count of the hair slots it is over: the comb's loop sound starts when the count
// leaves 0 and stops when it comes back. Lives on the comb's main slot.

#include <cstdint>

#include "engine/core/behaviour.h"

namespace Sandbox {

class EraseMark : public engine::Behaviour {
 public:
  int32_t EraseEnterCount = 0;

  void OnEnable() override { EraseEnterCount = 0; }

  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Sandbox
