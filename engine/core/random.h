#pragma once
// The engine's one random source (xorshift128). Tests seed it; a run seeds it from the clock.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float Value();
  static uint32_t NextUInt();
};

}  // namespace engine
