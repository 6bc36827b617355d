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

Vector3 LinearPath::PointAt(float share) const {
  if (points_.empty()) return Vector3::Zero();
  float total = Length();
  if (total <= 0.0f) return share >= 1.0f ? points_.back() : points_.front();
  float distance = std::clamp(share, 0.0f, 1.0f) * total;
  // The first segment whose end lies at or beyond the distance.
  auto end = std::lower_bound(cumulative_.begin() + 1, cumulative_.end(), distance);
  if (end == cumulative_.end()) return points_.back();
  size_t i = static_cast<size_t>(end - cumulative_.begin());
  float segment = cumulative_[i] - cumulative_[i - 1];
  float u = segment > 0.0f ? (distance - cumulative_[i - 1]) / segment : 1.0f;
  return Vector3::LerpUnclamped(points_[i - 1], points_[i], u);
}

}  // namespace engine
