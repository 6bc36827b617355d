/*
 * Turns a joint's x axis in world space and stores the result as a rotation local to the parent.
 * BeginStep has to run first in a step, because Axis and TurnToward both work from the parent
 * rotation it keeps.
 */
#include "effects/ragdoll/bone_joint_2d.h"

#include "engine/math/quaternion.h"

using engine::Quaternion;

void BoneJoint2D::BeginStep() {
  const engine::Transform* parent = transform()->Parent();
  parentRotation_ = parent ? parent->Rotation() : Quaternion::Identity();
}

engine::Vector3 BoneJoint2D::Axis() const {
  return parentRotation_ * (transform()->LocalRotation() * engine::Vector3::Right());
}

void BoneJoint2D::Trail(const engine::Vector3& velocity, float dt) {
  // Below a speed of 1e-5 the velocity gives no usable direction.
  if (velocity.SqrMagnitude() < 1e-10f) return;
  TurnToward(Axis(), -velocity, 2.0f * dt);
}

void BoneJoint2D::TurnToward(const engine::Vector3& from, const engine::Vector3& goal, float maxRadians) {
  const Quaternion world = Quaternion::XAxisAlong(Quaternion::RotateTowards(from, goal, maxRadians));
  // World rotation is parent * local, so the parent's inverse recovers the local part; normalising
  // stops rounding error from building up.
  transform()->SetLocalRotation((Quaternion::Inverse(parentRotation_) * world).Normalized());
}
