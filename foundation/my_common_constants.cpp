/*
 * Seeds the shared generator from wall-clock milliseconds mixed with a constant, on first call.
 */
#include "foundation/my_common_constants.h"

#include "engine/core/time.h"

RandomSource& MyCommonConstants::SystemRandom() {
  static RandomSource source(static_cast<uint64_t>(engine::Time::WallClockSeconds() * 1e3) ^ 0x9E3779B97F4A7C15ull);
  return source;
}
