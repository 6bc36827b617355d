#pragma once
// The bone joint of the multi-part ragdolls, kept in world space: it trails the proxy's x axis
// behind the ragdoll's motion, then lets it settle toward the fixed rest (0, -1, 0) + `direction`
// (neither normalised nor clamped), within `limits` of the start `direction`. It never pauses.
// FreeBonesJoint2D and FreeBonesJointNpc2D differ only in the type of their ragdoll, which tells
// the motion through RagdollVelocity.

#include <utility>

#include "effects/ragdoll/bone_joint_math.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

class WorldBoneJoint2D : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> connectedBody;
  engine::Vector3 connectedAnchor;
  bool autoConfigureConnectedAnchor = false;
  JointAngleLimits limits;
  bool useLimits = false;
  engine::Vector3 direction;
  engine::Vector3 maxDirection;
  engine::Vector3 minDirection;
  float speed = engine::Mathf::PI;

  // Whether `current` lies within the limits of `direction` (see ValidJointAngle).
  std::pair<bool, engine::Vector3> ValidAngle(const engine::Vector3& current) const {
    return ValidJointAngle(useLimits, limits, direction, maxDirection, minDirection, current);
  }

  void Start() override;
  void LateUpdate() override;

  template <class V>
  void VisitFields(V& v) {
    v("connectedBody", connectedBody);
    v("connectedAnchor", connectedAnchor);
    v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    v("limits", limits);
    v("useLimits", useLimits);
    v("speed", speed);
  }

 protected:
  // The ragdoll object's displacement during the last frame; zero without a ragdoll.
  virtual engine::Vector3 RagdollVelocity() const = 0;
};
