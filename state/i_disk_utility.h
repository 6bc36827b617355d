#pragma once
// Measures the free space of the volume that holds the application's data.

#include <cstdint>

#include "engine/arch/interfaces.h"

class IDiskUtility : public engine::arch::IUtility {
 public:
  virtual ~IDiskUtility() = default;
  // The free space in MiB.
  virtual int32_t CheckAvailableSpace() = 0;
};
