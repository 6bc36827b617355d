/*
 * Draws every number from one shared state, seeded with 0 on first use and replaced by InitState;
 * equal seeds and equal calls give equal results.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

struct State {
  uint32_t x = 0, y = 0, z = 0, w = 0;
};

State Seeded(uint32_t seed) {
  // The words after the seed follow the Mersenne Twister initialisation, so nearby seeds differ.
  State s;
  s.x = seed;
  // The added 1 keeps seed 0 from giving an all-zero state, which would yield only zeros.
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  return s;
}

State& Current() {
  static State state = Seeded(0);
  return state;
}

}  // namespace

void Random::InitState(uint32_t seed) { Current() = Seeded(seed); }

uint32_t Random::NextUInt() {
  State& s = Current();
  uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // Returns without drawing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

// Keeps 23 bits and divides by their maximum, 8388607, so both 0 and 1 can occur.
float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
