#pragma once
// The tween defaults the platform leaves open, kept in one place.

#include "engine/tween/ease.h"

namespace engine {

// The ease of a new tween.
inline constexpr Ease kDefaultTweenEase = Ease::OutQuad;
// A sequence maps its own time linearly unless told otherwise, so its parts keep their timing.
inline constexpr Ease kDefaultSequenceEase = Ease::Linear;
// Penner's standard overshoot of the back eases; also the elastic amplitude and flash step count.
inline constexpr float kDefaultEaseOvershoot = 1.70158f;
// 0 picks each elastic ease's standard period.
inline constexpr float kDefaultEasePeriod = 0.0f;
// Punches and shakes.
inline constexpr int kDefaultVibrato = 10;
inline constexpr float kDefaultElasticity = 1.0f;
inline constexpr float kDefaultShakeRandomness = 90.0f;

}  // namespace engine
