#pragma once
// A sphere of `radius` around `center`; the object's largest scale scales the radius. The radius
// may change at run time.

#include "engine/physics3d/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    Invalidate();
  }

  template <class V>
  void VisitFields(V& v) {
    v("center", center_);
    v("radius", radius_);
    Invalidate();
  }

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;
  Vector3 Center() const override { return center_; }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
