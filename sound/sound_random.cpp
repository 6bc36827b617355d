#include "sound/sound_random.h"

namespace QVLibraryUnitySound {

int SeededRandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float SeededRandomSource::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  float value = std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
  return value > maxInclusive ? maxInclusive : value;
}

}  // namespace QVLibraryUnitySound
