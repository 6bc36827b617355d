#pragma once
// The bone joint of the multi-part ragdolls, kept in world space: it trails the proxy's x axis
// behind the ragdoll's motion, then lets it settle toward the fixed rest (0, -1, 0) + `direction`
// (neither normalised nor clamped), within `limits` of the start `direction`. It never pauses.
// FreeBonesJoint2D and FreeBonesJointNpc2D differ only in the type of their ragdoll, which tells
// the motion through RagdollVelocity.

#include <utility>

#include "effects/ragdoll/bone_joint_2d.h"

class WorldBoneJoint2D : public BoneJoint2D {
 public:

  // Whether `current` lies within the limits of `direction` (see ValidJointAngle).
  std::pair<bool, engine::Vector3> ValidAngle(const engine::Vector3& current) const {
    return ValidJointAngle(useLimits, limits, direction, maxDirection, minDirection, current);
  }

  void Start() override;
  void LateUpdate() override;

 protected:
  // The ragdoll object's displacement during the last frame; zero without a ragdoll.
  virtual engine::Vector3 RagdollVelocity() const = 0;
};
