/*
 * Gives the base collider a box shape built from its size, and a centre that places it.
 */
#pragma once
// A box of `size` around `center`, in the object's space.

#include "engine/physics3d/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  // Needs no Invalidate: Sync reads the centre on each call, while the size is built into the
  // shape.
  void SetCenter(const Vector3& center) { center_ = center; }
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& size) {
    size_ = size;
    Invalidate();
  }

  template <class V>
  void VisitFields(V& v) {
    v("center", center_);
    v("size", size_);
    Invalidate();
  }

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;
  Vector3 Center() const override { return center_; }

 private:
  Vector3 center_;
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
