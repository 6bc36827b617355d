#include "foundation/random_source.h"

#include "engine/core/time.h"

double RandomSource::NextDouble() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // The high half of a 64 x 64 bit product spreads the draw evenly over the span.
  auto offset = static_cast<uint64_t>((static_cast<unsigned __int128>(engine_()) * span) >> 64);
  return static_cast<int>(min + static_cast<int64_t>(offset));
}

RandomSource& EngineRandom() {
  static RandomSource source(static_cast<uint64_t>(engine::Time::WallClockSeconds() * 1e6));
  return source;
}
