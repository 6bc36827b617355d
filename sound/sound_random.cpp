/*
 * Passes both draws to the engine's random source; the argument types choose the overload, and
 * only integers exclude the upper bound.
 */
#include "sound/sound_random.h"

#include "engine/core/random.h"

namespace QVLibraryUnitySound {

int EngineRandomSource::Range(int minInclusive, int maxExclusive) {
  return engine::Random::Range(minInclusive, maxExclusive);
}

float EngineRandomSource::Range(float minInclusive, float maxInclusive) {
  return engine::Random::Range(minInclusive, maxInclusive);
}

}  // namespace QVLibraryUnitySound
