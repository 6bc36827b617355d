/*
 * Keeps the radius, reports changes through ShapeChanged and describes the shape as one circle at
 * the offset.
 */
#include "engine/physics2d/circle_collider2d.h"

#include "engine/physics2d/collider_geometry2d.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShape(detail::ColliderGeometry2D& geometry) const {
  geometry.AddCircle(offset(), radius_);
}

}  // namespace engine
