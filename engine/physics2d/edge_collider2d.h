#pragma once
// An open line of points: segments that the rays and overlaps meet, with no inside. The points
// are in the object's local space, before the offset.

#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();

  const std::vector<Vector2>& points() const { return points_; }
  // Refused (logged) for fewer than two points.
  bool SetPoints(const std::vector<Vector2>& points);
  int pointCount() const { return static_cast<int>(points_.size()); }

  template <class V>
  void VisitFields(V& v) {
    Collider2D::VisitFields(v);
    v("points", points_);
  }

 protected:
  void BuildShape(detail::ColliderGeometry2D& geometry) const override;

 private:
  std::vector<Vector2> points_;
};

}  // namespace engine
