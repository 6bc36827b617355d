#pragma once
// A circle collider of a given radius around its offset. Under a non-uniform scale the radius
// follows the larger of the two scales.

#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  template <class V>
  void VisitFields(V& v) {
    Collider2D::VisitFields(v);
    v("radius", radius_);
  }

 protected:
  void BuildShape(detail::ColliderGeometry2D& geometry) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
