#pragma once
// Swings one bone proxy of a skeleton ragdoll: each frame it trails the proxy's x axis behind the
// ragdoll's motion, then lets it fall back toward a rest direction pulled down by `gravity`,
// never further than `limits` from the direction it had at start (kept in the frame of the
// ragdoll's object). It pauses while the ragdoll is held by a doll, `disableRagdoll` is set or its
// own `canWork` is false. Kinematic: no physics.

#include <utility>

#include "effects/ragdoll/bone_joint_math.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

class FreeSkeletonRagdoll2D;

class FreeBoneJoint2D : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> connectedBody;
  engine::Vector3 connectedAnchor;
  bool autoConfigureConnectedAnchor = false;
  JointAngleLimits limits;
  bool useLimits = false;
  engine::Vector3 direction;
  engine::Vector3 maxDirection;
  engine::Vector3 minDirection;
  engine::Vector3 localDirection;
  engine::Ref<FreeSkeletonRagdoll2D> ragdoll;
  float speed = engine::Mathf::PI;
  float gravity = 1.0f;
  bool canWork = true;

  // The transform of the nearest ragdoll on this object or above it; nullptr without one.
  engine::Transform* mainTransform() const;
  // Whether `current` lies within the limits of `localDirection` (see ValidJointAngle).
  std::pair<bool, engine::Vector3> ValidAngle(const engine::Vector3& current) const;
  // Recomputes the rest direction in the ragdoll object's frame.
  void GetValidTarget();
  const engine::Vector3& target() const { return _target; }

  void Start() override;
  void LateUpdate() override;

  template <class V>
  void VisitFields(V& v) {
    v("connectedBody", connectedBody);
    v("connectedAnchor", connectedAnchor);
    v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    v("limits", limits);
    v("useLimits", useLimits);
    v("ragdoll", ragdoll);
    v("speed", speed);
    v("gravity", gravity);
    v("canWork", canWork);
  }

 private:
  engine::Vector3 _target;
};

// Holds an editable list of joints; nothing reads it.
class RagdollJoints : public engine::Behaviour {
 public:
  std::vector<engine::Ref<FreeBoneJoint2D>> joints;

  template <class V>
  void VisitFields(V& v) {
    v("joints", joints);
  }
};
