/*
 * Builds a table of running lengths from the points once, then answers each position query with a
 * binary search in that table and a blend inside the segment found.
 */
#include "engine/tween/linear_path.h"

#include <algorithm>

namespace engine {

LinearPath::LinearPath(std::vector<Vector3> points) : points_(std::move(points)) {
  cumulative_.reserve(points_.size());
  float length = 0.0f;
  for (size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) length += Vector3::Distance(points_[i - 1], points_[i]);
    cumulative_.push_back(length);
  }
}

std::vector<Vector3> LinearPath::CatmullRom(const std::vector<Vector3>& points, int resolution) {
  if (points.size() < 2) return points;
  resolution = std::max(1, resolution);
  std::vector<Vector3> out{points.front()};
  size_t last = points.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    const Vector3& p0 = points[i == 0 ? 0 : i - 1];
    const Vector3& p1 = points[i];
    const Vector3& p2 = points[i + 1];
    const Vector3& p3 = points[std::min(i + 2, last)];
    // Steps start at 1 because the span before has already pushed its end point, so 2 spans at
    // resolution 10 give 1 + 20 points. At t = 1 the formula reduces to p2.
    for (int step = 1; step <= resolution; ++step) {
      float t = static_cast<float>(step) / static_cast<float>(resolution);
      float t2 = t * t, t3 = t2 * t;
      out.push_back(0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                            (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
    }
  }
  return out;
}

Vector3 LinearPath::PointAt(float share) const {
  if (points_.empty()) return Vector3::Zero();
  float total = Length();
  if (total <= 0.0f) return share >= 1.0f ? points_.back() : points_.front();
  // A positive total needs at least two points, so the search can skip the first entry and i - 1
  // stays valid.
  float distance = std::clamp(share, 0.0f, 1.0f) * total;
  // The first segment whose end lies at or beyond the distance.
  auto end = std::lower_bound(cumulative_.begin() + 1, cumulative_.end(), distance);
  if (end == cumulative_.end()) return points_.back();
  size_t i = static_cast<size_t>(end - cumulative_.begin());
  float segment = cumulative_[i] - cumulative_[i - 1];
  // With lengths 0, 1, 4, a distance of 2 gives (2 - 1) / 3, a third of the second segment.
  float u = segment > 0.0f ? (distance - cumulative_[i - 1]) / segment : 1.0f;
  return Vector3::LerpUnclamped(points_[i - 1], points_[i], u);
}

}  // namespace engine
