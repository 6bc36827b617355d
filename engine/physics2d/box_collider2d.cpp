/*
 * Keeps the rectangle's size, reports changes through ShapeChanged and describes the shape as one
 * box.
 */
#include "engine/physics2d/box_collider2d.h"

#include "engine/physics2d/collider_geometry2d.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShape(detail::ColliderGeometry2D& geometry) const {
  geometry.AddBox(offset(), size_);
}

}  // namespace engine
