/*
 * Ties a Bullet body to the shape of the enabled collider on the same object. OnEnable builds the
 * body and enters it in the world; then BeforeStep hands Bullet the current shape, material,
 * gravity and any move by hand, and AfterStep writes the resulting pose back to a dynamic body's
 * object. `written_` holds the position last exchanged, which tells a move by hand from the
 * physics' own. `inWorld_` records whether Bullet holds the body, so that it is removed just once.
 */
#include "engine/physics3d/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/dynamics_world.h"
#include "engine/physics3d/physics3d.h"

namespace engine {

namespace {

btTransform PoseOf(const Vector3& at, const Quaternion& rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), btVector3(at.x, at.y, at.z));
}

// A moved object is taken as a teleport once it is this far from where the body put it.
constexpr float kMovedByHand = 1e-5f;

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // Also when the engine drops its objects without their hooks.
  if (inWorld_) PhysicsDynamicsWorld().removeRigidBody(body_.get());
  Physics::RemoveBody(this);
}

Collider* Rigidbody::ShapeSource() const {
  Collider* collider = gameObject()->GetComponent<Collider>();
  return collider != nullptr && collider->Enabled() ? collider : nullptr;
}

void Rigidbody::TakeShape(Collider* collider) {
  // Sync comes first so that the shape read below matches the collider's present size and scale.
  collider->Sync();
  btCollisionShape* shape = collider->Shape();
  if (shape == shape_ && body_) return;
  shape_ = shape;
  if (shape == nullptr) return;
  // Bullet treats mass 0 as immovable, which suits a kinematic body; the small floor keeps a
  // dynamic one with zero or negative mass from turning static.
  const float bodyMass = isKinematic ? 0.0f : std::max(mass, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (bodyMass > 0.0f) shape->calculateLocalInertia(bodyMass, inertia);
  if (!body_) {
    btRigidBody::btRigidBodyConstructionInfo info(bodyMass, nullptr, shape, inertia);
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    // The body never falls asleep, so a new position, gravity or material acts without waking it.
    body_->setActivationState(DISABLE_DEACTIVATION);
  } else {
    const bool wasIn = inWorld_;
    // Bullet sorts bodies into static and moving ones when they are added, and keeps contacts for
    // the old shape, so the body leaves the world during the change.
    if (wasIn) PhysicsDynamicsWorld().removeRigidBody(body_.get());
    body_->setCollisionShape(shape);
    body_->setMassProps(bodyMass, inertia);
    if (wasIn) PhysicsDynamicsWorld().addRigidBody(body_.get());
  }
}

// The collider must already be there and enabled: without one the body stays out of the world
// until the next OnEnable.
void Rigidbody::OnEnable() {
  Collider* collider = ShapeSource();
  if (collider == nullptr) return;
  // The collider lends its shape to the body and is no static obstacle of its own.
  Physics::Remove(collider);
  TakeShape(collider);
  if (!body_) return;
  kinematicInWorld_ = isKinematic;
  body_->setCollisionFlags(isKinematic ? (body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT)
                                       : (body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT));
  Transform* t = gameObject()->transform();
  // The body sits at the shape's centre, not at the object's origin; AfterStep undoes the
  // difference.
  body_->setWorldTransform(PoseOf(collider->WorldCenter(), t->Rotation()));
  // A body enabled again starts at rest.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  written_ = t->Position();
  hasWritten_ = true;
  PhysicsDynamicsWorld().addRigidBody(body_.get());
  inWorld_ = true;
  Physics::AddBody(this);
}

void Rigidbody::OnDisable() {
  if (inWorld_) PhysicsDynamicsWorld().removeRigidBody(body_.get());
  inWorld_ = false;
  Physics::RemoveBody(this);
}

Vector3 Rigidbody::velocity() const {
  if (!body_) return {};
  const btVector3& v = body_->getLinearVelocity();
  return {v.x(), v.y(), v.z()};
}

// Without a body the value is dropped, not kept for later.
void Rigidbody::SetVelocity(const Vector3& v) {
  if (body_) body_->setLinearVelocity(btVector3(v.x, v.y, v.z));
}

void Rigidbody::BeforeStep() {
  if (!inWorld_) return;
  Collider* collider = ShapeSource();
  if (collider == nullptr) return;
  TakeShape(collider);
  if (kinematicInWorld_ != isKinematic) {
    // The kind changed: the body is made again as the other kind.
    kinematicInWorld_ = isKinematic;
    body_->setCollisionFlags(isKinematic ? (body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT)
                                         : (body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT));
    // Forgetting the shape gets TakeShape past its early return, so mass and inertia are worked
    // out for the new kind.
    shape_ = nullptr;
    TakeShape(collider);
  }
  const PhysicMaterial* material = collider->sharedMaterial.Get();
  body_->setRestitution(material ? material->bounciness : 0.0f);
  body_->setFriction(material ? material->dynamicFriction : PhysicMaterial::kDefaultFriction);
  body_->setGravity(useGravity && !isKinematic ? PhysicsDynamicsWorld().getGravity() : btVector3(0, 0, 0));
  Transform* t = gameObject()->transform();
  const Vector3 at = t->Position();
  const Vector3 moved = at - written_;
  // Lengths are compared squared: a move of 0.001 gives 1e-6, above the limit of 1e-10, and is
  // taken. Only the pose is set, so the velocity lives on.
  if (isKinematic || !hasWritten_ || moved.SqrMagnitude() > kMovedByHand * kMovedByHand) {
    const btTransform pose = PoseOf(collider->WorldCenter(), t->Rotation());
    body_->setWorldTransform(pose);
    if (body_->getMotionState() != nullptr) body_->getMotionState()->setWorldTransform(pose);
    written_ = at;
    hasWritten_ = true;
  }
}

void Rigidbody::AfterStep() {
  if (!inWorld_ || isKinematic || !body_) return;
  Collider* collider = ShapeSource();
  if (collider == nullptr) return;
  Transform* t = gameObject()->transform();
  const btTransform& pose = body_->getWorldTransform();
  const btVector3& centre = pose.getOrigin();
  // The shape's centre may sit off the object's origin.
  const Vector3 offset = t->Position() - collider->WorldCenter();
  const Vector3 at = Vector3(centre.x(), centre.y(), centre.z()) + offset;
  t->SetPosition(at);
  if (!freezeRotation) {
    const btQuaternion q = pose.getRotation();
    t->SetRotation(Quaternion(q.x(), q.y(), q.z(), q.w()));
  }
  // Without this the next BeforeStep would take the physics' own move for one made by hand.
  written_ = at;
  hasWritten_ = true;
}

}  // namespace engine
