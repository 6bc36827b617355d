#pragma once
// The base of the 2D collider components: an area (or a line) on a scene object that the 2D
// queries find and the simulation collides. A collider takes part only while it is enabled on an
// active object; its layer is its object's layer and its depth the world z of its transform. It
// moves with the Rigidbody2D on its object or the nearest one above it, and stands still (moved
// only by its transform) without one.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/contact_filter2d.h"

namespace engine {

class Rigidbody2D;

namespace detail {
class ColliderGeometry2D;
class PhysicsWorld2D;
struct ColliderState2D;
}  // namespace detail

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  // A trigger is found by the queries like any collider; the simulation passes through it.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Where the shape sits in the object's local space.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // The body the collider moves with; nullptr for a collider that stands still.
  Rigidbody2D* attachedRigidbody() const;

  // The world box around the shape as its transform places it now (z: the transform's world z,
  // no depth). A collider that does not take part gives an empty box at its transform's position.
  Bounds bounds() const;
  // Whether the shape contains the point (its edge included); false when not taking part.
  bool OverlapPoint(Vector2 point) const;
  // The point of the shape nearest to `position`: `position` itself when inside, or when the
  // collider does not take part.
  Vector2 ClosestPoint(Vector2 position) const;
  // The other colliders overlapping this one that pass the filter, in creation order, into
  // `results` (cleared first); the count.
  int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void VisitFields(V& v) {
    v("isTrigger", isTrigger_);
    v("offset", offset_);
  }

 protected:
  Collider2D();
  // Describes the shape, in the object's local space and with the offset applied, to `geometry`.
  virtual void BuildShape(detail::ColliderGeometry2D& geometry) const = 0;
  // To be called by every setter that changes the shape.
  void ShapeChanged();

 private:
  friend class detail::PhysicsWorld2D;

  std::unique_ptr<detail::ColliderState2D> state_;
  bool isTrigger_ = false;
  Vector2 offset_;
};

}  // namespace engine
