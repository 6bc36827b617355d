#pragma once
// A seedable pseudo-random generator: doubles in [0, 1) and integers in [min, max). Runs repeat
// exactly for the same seed on every platform.

#include <cstdint>
#include <random>

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : engine_(seed) {}

  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1).
  double NextDouble();
  // Uniform in [min, max): the lower bound included, the upper excluded; min when max <= min.
  int Range(int min, int max);

 private:
  std::mt19937_64 engine_;
};

// The engine's global integer random range, for the helpers that the design ties to it. It is a
// RandomSource of its own until the engine offers its generator; tests seed it.
RandomSource& EngineRandom();
