#pragma once
// A rectangle collider of a given size, centred on its offset.

#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

  template <class V>
  void VisitFields(V& v) {
    Collider2D::VisitFields(v);
    v("size", size_);
  }

 protected:
  void BuildShape(detail::ColliderGeometry2D& geometry) const override;

 private:
  Vector2 size_ = Vector2::One();
};

}  // namespace engine
