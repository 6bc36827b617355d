/*
 * Picks values from a particle setting and gives their limits, sorting the two constants: 5 and 2
 * give Min 2 and Max 5.
 */
#include "engine/render/min_max_curve.h"

#include <algorithm>

#include "engine/core/random.h"

namespace engine {

float MinMaxCurve::Min() const {
  return mode == ParticleSystemCurveMode::TwoConstants ? std::min(constantMin, constantMax) : constantMax;
}

float MinMaxCurve::Max() const {
  return mode == ParticleSystemCurveMode::TwoConstants ? std::max(constantMin, constantMax) : constantMax;
}

float MinMaxCurve::Sample() const {
  // Returning here draws nothing from the random source.
  if (mode != ParticleSystemCurveMode::TwoConstants) return constantMax;
  return Random::Range(Min(), Max());
}

}  // namespace engine
