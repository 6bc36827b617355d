/*
 * Turns a tween's eased share into the bare shape of a punch, a shake or a jump, knowing nothing
 * of what is moved. The functions keep no state, so shares can be asked for in any order,
 * backwards too. Shares outside 0 to 1, as an overshooting ease gives, are clamped.
 */
#include "engine/tween/tween_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float PunchWave(float share, int vibrato, float elasticity) {
  float t = std::clamp(share, 0.0f, 1.0f);
  int swings = std::max(1, vibrato);
  // With 2 swings and elasticity 0.5, share 0.75 gives sin(1.5 pi) * 0.25 = -0.25, then halved to
  // -0.125.
  float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * t) * (1.0f - t);
  return wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
}

std::vector<ShakePoint> detail::ShakePointsFromAngles(const std::vector<float>& degrees, bool fadeOut) {
  std::vector<ShakePoint> points;
  points.reserve(degrees.size());
  const float n = static_cast<float>(degrees.size());
  for (size_t i = 0; i < degrees.size(); ++i) {
    float radians = degrees[i] * std::numbers::pi_v<float> / 180.0f;
    // Four points fade as 1, 0.75, 0.5, 0.25; the last leg of ShakeAt covers the rest.
    float size = fadeOut ? 1.0f - static_cast<float>(i) / n : 1.0f;
    points.push_back({std::cos(radians) * size, std::sin(radians) * size});
  }
  return points;
}

ShakePoint ShakeAt(const std::vector<ShakePoint>& points, float share) {
  if (points.empty()) return {};
  // Rest, the points, rest again: evenly spaced in time, straight lines between.
  float t = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(points.size() + 1);
  // At share 1 the cast gives size + 1; the cap keeps the last leg, where u = 1 lands on rest.
  size_t leg = std::min(static_cast<size_t>(t), points.size());
  float u = t - static_cast<float>(leg);
  ShakePoint from = leg == 0 ? ShakePoint{} : points[leg - 1];
  ShakePoint to = leg < points.size() ? points[leg] : ShakePoint{};
  return {from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u};
}

float JumpArc(float share, int jumps) {
  float t = std::clamp(share, 0.0f, 1.0f);
  if (t >= 1.0f) return 0.0f;
  float scaled = t * static_cast<float>(std::max(1, jumps));
  float u = scaled - std::floor(scaled);
  return 4.0f * u * (1.0f - u);
}

}  // namespace engine
