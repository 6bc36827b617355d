#pragma once
// Swings one bone proxy of a skeleton ragdoll: each frame it trails the proxy's x axis behind the
// ragdoll's motion, then lets it fall back toward a rest direction pulled down by `gravity`,
// never further than `limits` from the direction it had at start (kept in the frame of the
// ragdoll's object). It pauses while the ragdoll is held by a doll, `disableRagdoll` is set or its
// own `canWork` is false. Kinematic: no physics.

#include <utility>

#include <vector>

#include "effects/ragdoll/bone_joint_2d.h"

class FreeSkeletonRagdoll2D;

class FreeBoneJoint2D : public BoneJoint2D {
 public:
  engine::Vector3 localDirection;
  engine::Ref<FreeSkeletonRagdoll2D> ragdoll;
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
    BoneJoint2D::VisitFields(v);
    v("ragdoll", ragdoll);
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
