/*
 * Starts as a horizontal line one unit long, accepts replacement points only in twos or more, and
 * passes them with the collider's offset to the geometry as segments when its shape is built.
 */
#include "engine/physics2d/edge_collider2d.h"

#include "engine/core/log.h"
#include "engine/physics2d/collider_geometry2d.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{Vector2(-0.5f, 0.0f), Vector2(0.5f, 0.0f)} {}

bool EdgeCollider2D::SetPoints(const std::vector<Vector2>& points) {
  if (points.size() < 2) {
    Log::Error(
        Tagged("Physics2D", "an edge collider needs at least two points; '" + Name() + "' keeps its own"));
    return false;
  }
  points_ = points;
  ShapeChanged();
  return true;
}

void EdgeCollider2D::BuildShape(detail::ColliderGeometry2D& geometry) const {
  geometry.AddSegments(points_, offset());
}

}  // namespace engine
