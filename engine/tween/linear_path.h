#pragma once
// A path of straight segments through points, walked at constant speed: a share of the way along
// it maps to a share of its length, whatever the lengths of its segments.

#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class LinearPath {
 public:
  LinearPath() = default;
  explicit LinearPath(std::vector<Vector3> points);

  // The points of a Catmull-Rom curve through `points` (its ends doubled as their own outer
  // controls), `resolution` straight pieces per span: a path of them walks the curve.
  static std::vector<Vector3> CatmullRom(const std::vector<Vector3>& points, int resolution);

  float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  // The point `share` (clamped to [0, 1]) of the way along; the first point for an empty or
  // zero-length path.
  Vector3 PointAt(float share) const;

 private:
  std::vector<Vector3> points_;
  std::vector<float> cumulative_;  // length from the first point to each point
};

}  // namespace engine
