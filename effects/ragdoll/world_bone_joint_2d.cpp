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
  engine::Transform* proxy = transform();
  const float dt = engine::Time::DeltaTime();
  const Vector3 velocity = RagdollVelocity();
  if (velocity.SqrMagnitude() >= 1e-10f)
    proxy->SetRotation(Quaternion::XAxisAlong(Quaternion::RotateTowards(proxy->Right(), -velocity, 2.0f * dt)));

  const Vector3 r = proxy->Right();
  const Vector3 rest = Vector3::Down() + direction;
  const auto [ok, limit] = ValidAngle(r);
  // Out of range the bone comes back from the limit, a little faster.
  proxy->SetRotation(Quaternion::XAxisAlong(ok ? Quaternion::RotateTowards(r, rest, 0.98f * dt)
                                               : Quaternion::RotateTowards(limit, rest, dt)));
}
