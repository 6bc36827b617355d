/*
 * Connects a collider to the physics world, which holds it from OnEnable until OnDisable or
 * destruction. Setters only raise a version number; the questions about the shape call SyncShape
 * first and then read the geometry.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics_world2d.h"

namespace engine {

using detail::PhysicsWorld2D;

Collider2D::Collider2D() : state_(std::make_unique<detail::ColliderState2D>()) {
  state_->serial = PhysicsWorld2D::NextSerial();
}

// The world was handed a bare pointer in OnEnable, so it has to let go before the object is gone.
Collider2D::~Collider2D() { PhysicsWorld2D::Get().Remove(this); }

// The outline stays the same, so the shape version is not raised.
void Collider2D::SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() { ++state_->shapeVersion; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return PhysicsWorld2D::Get().AttachedBody(const_cast<Collider2D*>(this));
}

Bounds Collider2D::bounds() const {
  Bounds empty(transform()->Position(), Vector3::Zero());
  if (!state_->live) return empty;
  PhysicsWorld2D::Get().SyncShape(const_cast<Collider2D*>(this));
  b2AABB box;
  // A live collider can still have no pieces, for example a box with a zero side; it gets the
  // empty box too.
  if (!state_->geometry.WorldBox(&box)) return empty;
  b2Vec2 center = box.GetCenter(), size = box.upperBound - box.lowerBound;
  return Bounds(Vector3(center.x, center.y, state_->depth), Vector3(size.x, size.y, 0.0f));
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!PhysicsWorld2D::Queryable(this)) return false;
  PhysicsWorld2D::Get().SyncShape(const_cast<Collider2D*>(this));
  return state_->geometry.ContainsPoint(b2Vec2(point.x, point.y));
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const {
  if (!PhysicsWorld2D::Queryable(this)) return position;
  PhysicsWorld2D::Get().SyncShape(const_cast<Collider2D*>(this));
  b2Vec2 p = state_->geometry.ClosestPoint(b2Vec2(position.x, position.y));
  return Vector2(p.x, p.y);
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
  return Physics2D::OverlapCollider(this, filter, results);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Get().Add(this); }

void Collider2D::OnDisable() { PhysicsWorld2D::Get().Remove(this); }

}  // namespace engine
