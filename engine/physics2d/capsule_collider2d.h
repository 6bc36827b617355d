#pragma once
// A capsule collider: a box of the given size whose two ends (top and bottom when vertical, left
// and right when horizontal) are half circles. A capsule shorter than it is wide is a circle.

#include "engine/physics2d/collider2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

  template <class V>
  void VisitFields(V& v) {
    Collider2D::VisitFields(v);
    v("size", size_);
    v("direction", direction_);
  }

 protected:
  void BuildShape(detail::ColliderGeometry2D& geometry) const override;

 private:
  Vector2 size_ = Vector2(0.5f, 1.0f);
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
