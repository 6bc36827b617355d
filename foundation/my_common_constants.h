#pragma once
// Shared constants of the foundation: the one process-wide generator of uniform doubles.

#include "foundation/random_source.h"

class MyCommonConstants {
 public:
  // Created on first use with a seed taken from the wall clock; tests reseed it.
  static RandomSource& SystemRandom();
};
