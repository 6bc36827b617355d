/*
 * Keeps the capsule's size and direction, reports a change of either through ShapeChanged, and
 * hands the direction to the geometry as a vertical flag.
 */
#include "engine/physics2d/capsule_collider2d.h"

#include "engine/physics2d/collider_geometry2d.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShape(detail::ColliderGeometry2D& geometry) const {
  geometry.AddCapsule(offset(), size_, direction_ == CapsuleDirection2D::Vertical);
}

}  // namespace engine
