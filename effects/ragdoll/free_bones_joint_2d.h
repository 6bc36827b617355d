#pragma once
// The world-space bone joints of the multi-part ragdolls: FreeBonesJoint2D swings a proxy of a
// FreeSkeletonsRagdoll2D, FreeBonesJointNpc2D one of a doll's FreeSkeletonsRagdollNpc2D. They
// differ only in the type of their ragdoll, whose motion they trail.

#include "effects/ragdoll/world_bone_joint_2d.h"

class FreeSkeletonsRagdoll2D;
class FreeSkeletonsRagdollNpc2D;

template <class Ragdoll>
class RagdollWorldJoint : public WorldBoneJoint2D {
 public:
  engine::Ref<Ragdoll> ragdoll;

  template <class V>
  void VisitFields(V& v) {
    BoneJoint2D::VisitFields(v);
    v("ragdoll", ragdoll);
  }

 protected:
  engine::Vector3 RagdollVelocity() const override;
};

extern template class RagdollWorldJoint<FreeSkeletonsRagdoll2D>;
extern template class RagdollWorldJoint<FreeSkeletonsRagdollNpc2D>;

class FreeBonesJoint2D : public RagdollWorldJoint<FreeSkeletonsRagdoll2D> {};
class FreeBonesJointNpc2D : public RagdollWorldJoint<FreeSkeletonsRagdollNpc2D> {};
