#pragma once
// Makes the loose parts of a skeleton-animated sandbox object dangle: every bone from
// `startingBoneName` down gets a proxy object under this one, bone joints swing the proxies
// against the object's motion (less the drag surface's), and each skeleton update copies the
// proxies' pose back into the bones, blended by `mix`. The joints of `bottomBoneNames` run only
// while the object is dragged and until it has come to rest after release.
//
// Frame order: the motion in Update, the copy in the skeleton's world update, the joints in
// LateUpdate.

#include <string>
#include <vector>

#include "effects/ragdoll/skeleton_ragdoll.h"

class FreeBoneJoint2D;

class FreeSkeletonRagdoll2D : public SkeletonRagdoll {
 public:
  std::vector<std::string> bottomBoneNames;
  bool applyOnStart = false;
  bool disableIK = true;
  bool disableOtherConstraints = false;
  bool pinStartBone = false;
  float gravityScale = 1.0f;
  float thickness = 0.125f;
  float rootMass = 20.0f;
  float massFalloffFactor = 0.4f;

  // Pauses every joint of this ragdoll while true (a pool sets it while the object swims).
  bool disableRagdoll = false;

  // Builds the proxies and joints and hooks the bone copy. Logged and left inactive when the
  // skeleton or the start bone is missing.
  void Apply();
  void Remove();
  engine::Routine WaitUntilStopped();
  void UpdateSpineSkeleton(engine::SkeletonRenderer& component) override;
  void RecursivelyCreateBoneProxies(engine::Bone* bone, engine::Transform* parent);

  // Held by a doll, directly or through other objects.
  bool isHolded() const;
  bool IsHolded() const { return isHolded(); }

  const std::vector<engine::Ref<FreeBoneJoint2D>>& joints() const { return joints_; }
  const std::vector<engine::Ref<FreeBoneJoint2D>>& bottomJoints() const { return bottomJoints_; }
  // The scratch frame of the bone copy, shared by every ragdoll of this class.
  static engine::Transform* parentSpaceHelper();

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("startingBoneName", startingBoneName);
    v("stopBoneNames", stopBoneNames);
    v("bottomBoneNames", bottomBoneNames);
    v("applyOnStart", applyOnStart);
    v("disableIK", disableIK);
    v("disableOtherConstraints", disableOtherConstraints);
    v("rotationLimit", rotationLimit);
    v("mix", mix);
    v("pinStartBone", pinStartBone);
    v("gravityScale", gravityScale);
    v("thickness", thickness);
    v("rootMass", rootMass);
    v("massFalloffFactor", massFalloffFactor);
    v("disableRagdoll", disableRagdoll);
  }

 protected:
  engine::Transform* ParentSpaceHelper() override { return parentSpaceHelper(); }

 private:
  BoneFlipEntry FlipOf(const engine::Bone* bone) const;

  engine::Ref<engine::Transform> scrollTF_;
  engine::Vector3 scrollLastPos_;
  engine::Vector3 scrollOffset_;
  std::vector<std::pair<const engine::Bone*, BoneFlipEntry>> boneFlipTable_;
  engine::RoutineHandle waitCor_;
  std::vector<engine::Ref<FreeBoneJoint2D>> joints_;
  std::vector<engine::Ref<FreeBoneJoint2D>> bottomJoints_;
};
