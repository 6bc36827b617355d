#include "effects/ragdoll/bone_joint_2d.h"

#include "engine/math/quaternion.h"

using engine::Quaternion;

void BoneJoint2D::Trail(const engine::Vector3& velocity, float dt) {
  if (velocity.SqrMagnitude() < 1e-10f) return;
  TurnToward(transform()->Right(), -velocity, 2.0f * dt);
}

void BoneJoint2D::TurnToward(const engine::Vector3& from, const engine::Vector3& goal, float maxRadians) {
  transform()->SetRotation(Quaternion::XAxisAlong(Quaternion::RotateTowards(from, goal, maxRadians)));
}
