/*
 * Start fixes the start direction and its two limit directions in the ragdoll object's frame, and
 * LateUpdate holds each frame's swing against them. A frame trails the motion first, then reads
 * the axis, refreshes the rest direction and turns toward it. `limits` must be set before Start,
 * which derives both limit directions from them once.
 */
#include "effects/ragdoll/free_bone_joint_2d.h"

#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"

using engine::Quaternion;
using engine::Vector3;

engine::Transform* FreeBoneJoint2D::mainTransform() const {
  // The ragdoll that made the joint is the nearest one above its proxy: no search each frame.
  if (FreeSkeletonRagdoll2D* owner = ragdoll.Get()) return owner->transform();
  FreeSkeletonRagdoll2D* owner = GetComponentInParent<FreeSkeletonRagdoll2D>(true);
  return owner ? owner->transform() : nullptr;
}

std::pair<bool, Vector3> FreeBoneJoint2D::ValidAngle(const Vector3& current) const {
  return ValidJointAngle(useLimits, limits, localDirection, maxDirection, minDirection, current);
}

// World down is taken into the ragdoll object's frame, so the pull stays vertical when the object
// tilts. Upright, with start direction (0, 1, 0) and gravity 0.8, the sum (0, 0.2, 0) is shorter
// than 0.25 and becomes (0, 1, 0); longer sums keep their length.
void FreeBoneJoint2D::GetValidTarget() {
  const engine::Transform* frame = ragdoll ? ragdoll->transform() : mainTransform();
  const Vector3 down = frame ? frame->InverseTransformDirection(Vector3::Down()) : Vector3::Down();
  Vector3 t = down * gravity + localDirection;
  const float length = t.Magnitude();
  // Straight up against a full pull sums to nothing: the start direction is the rest then.
  if (length < 1e-6f) t = localDirection;
  else if (length < 0.25f) t = t / length;
  const auto [ok, limit] = ValidAngle(t);
  _target = ok ? t : limit;
}

void FreeBoneJoint2D::Start() {
  direction = transform()->Right();
  const engine::Transform* main = mainTransform();
  localDirection = main ? main->InverseTransformDirection(direction) : direction;
  maxDirection = Quaternion::EulerZ(limits.max) * localDirection;
  minDirection = Quaternion::EulerZ(limits.min) * localDirection;
}

void FreeBoneJoint2D::LateUpdate() {
  FreeSkeletonRagdoll2D* owner = ragdoll.Get();
  if (!canWork || !owner || owner->IsHolded() || owner->disableRagdoll) return;
  const float dt = engine::Time::DeltaTime();
  BeginStep();
  Trail(owner->velocity, dt);
  const Vector3 r = Axis();
  GetValidTarget();
  // An axis past its limits starts the turn from the limit direction instead.
  const auto [ok, limit] = ValidAngle(r);
  const Vector3 from = ok ? r : limit;
  const engine::Transform* main = mainTransform();
  const Vector3 goal = main ? main->TransformDirection(_target) : _target;
  TurnToward(from, goal, 0.98f * dt);
}
