#pragma once
// The shapes of the moving tweens (punch, shake, jump) as functions of a tween's eased share,
// apart from what they move.

#include <vector>

namespace engine {

// A punch's share of its full swing at `share`: out along the punch first, then back beyond the
// start by `elasticity` (0 to 1) of each swing, `vibrato` swings in all, dying away to 0 at the end.
float PunchWave(float share, int vibrato, float elasticity);

// One point a shake passes through: a direction in the plane, already scaled by its fade.
struct ShakePoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The points of a shake: `vibrato` of them, each roughly opposite the one before, turned off that
// by up to `randomness` degrees either way; with `fadeOut` they shrink to nothing towards the end.
// `random01` gives uniform numbers in [0, 1).
template <class Random>
std::vector<ShakePoint> MakeShakePoints(int vibrato, float randomness, bool fadeOut, Random&& random01);

// Where a shake is at `share`: from rest through its points in turn and back to rest at the end.
ShakePoint ShakeAt(const std::vector<ShakePoint>& points, float share);

// The height of a jump's arcs at `share` as a share of the jump power: `jumps` arcs, each rising
// to 1 and falling back to 0.
float JumpArc(float share, int jumps);

namespace detail {
std::vector<ShakePoint> ShakePointsFromAngles(const std::vector<float>& degrees, bool fadeOut);
}

template <class Random>
std::vector<ShakePoint> MakeShakePoints(int vibrato, float randomness, bool fadeOut, Random&& random01) {
  int count = vibrato > 0 ? vibrato : 1;
  std::vector<float> angles;
  angles.reserve(count);
  float angle = random01() * 360.0f;
  for (int i = 0; i < count; ++i) {
    angles.push_back(angle);
    angle += 180.0f + (random01() * 2.0f - 1.0f) * randomness;
  }
  return detail::ShakePointsFromAngles(angles, fadeOut);
}

}  // namespace engine
