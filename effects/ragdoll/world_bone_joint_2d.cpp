/*
 * Each frame swings a bone with the ragdoll's motion, then turns it toward a rest between its
 * start direction and straight down, within limits fixed at the start.
 */
#include "effects/ragdoll/world_bone_joint_2d.h"

#include "engine/core/time.h"
#include "engine/math/quaternion.h"

using engine::Quaternion;
using engine::Vector3;

void WorldBoneJoint2D::Start() {
  direction = transform()->Right();
  maxDirection = Quaternion::EulerZ(limits.max) * direction;
  minDirection = Quaternion::EulerZ(limits.min) * direction;
}

void WorldBoneJoint2D::LateUpdate() {
  const float dt = engine::Time::DeltaTime();
  BeginStep();
  Trail(RagdollVelocity(), dt);
  // Read after Trail, so the limit check also covers the swing just added.
  const Vector3 r = Axis();
  const Vector3 rest = Vector3::Down() + direction;
  const auto [ok, limit] = ValidAngle(r);
  // Out of range the bone comes back from the limit, a little faster.
  if (ok) TurnToward(r, rest, 0.98f * dt);
  else TurnToward(limit, rest, dt);
}
