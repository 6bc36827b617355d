#pragma once
// A seedable pseudo-random generator of doubles in [0, 1), behind the foundation's shared
// generator (MyCommonConstants::SystemRandom). Runs repeat exactly for the same seed everywhere.

#include <cstdint>
#include <random>

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : engine_(seed) {}

  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1).
  double NextDouble();

 private:
  std::mt19937_64 engine_;
};
