#pragma once
// What every bone joint of the ragdolls holds: the parent side it hangs from, the angle limits
// around its start direction, and the trailing turn against the ragdoll's motion.

#include "effects/ragdoll/bone_joint_math.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class BoneJoint2D : public engine::Behaviour {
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
  // Reads the parent's world rotation once for the step: a step turns the proxy, never its parent.
  void BeginStep();
  // The proxy's x axis in world space.
  engine::Vector3 Axis() const;
  // Turns the proxy's x axis toward -`velocity` by at most 2 `dt` radians; nothing at rest.
  void Trail(const engine::Vector3& velocity, float dt);
  // Points the proxy's x axis from `from` toward `goal` by at most `maxRadians`.
  void TurnToward(const engine::Vector3& from, const engine::Vector3& goal, float maxRadians);

 private:
  engine::Quaternion parentRotation_ = engine::Quaternion::Identity();
};
