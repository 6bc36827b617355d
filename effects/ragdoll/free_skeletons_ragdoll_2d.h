#pragma once
// The drag-time ragdoll of a skeleton toy: when the child begins to drag the object, the start
// bone gets a proxy hanging from the object's child "RagdollPivot" and each of `childBoneNames`
// a proxy under it; world-space joints (FreeBonesJoint2D) swing them against the object's plain
// world motion, and each skeleton update copies them back (the start bone in "RagdollRoot", the
// others in "RagdollPivot"). Once the object has come to rest after the drag it is removed.
//
// Frame order: the motion in Update, the copy in the skeleton's world update, the joints in
// LateUpdate.

#include <string>
#include <vector>

#include "effects/ragdoll/skeleton_ragdoll.h"

class FreeSkeletonsRagdoll2D : public SkeletonRagdoll {
 public:
  static constexpr const char* kPivotName = "RagdollPivot";

  std::vector<std::string> childBoneNames;
  std::string ikBoneName;
  std::vector<std::string> stopParametersNames;
  bool applyOnStart = false;
  float thickness = 0.125f;

  // Builds the proxies and joints and hooks the copy; an active ragdoll's earlier set is removed
  // first. Logged and left inactive without the skeleton, a named bone or "RagdollPivot".
  void Apply();
  void Remove();
  // Waits until the object did not move for a frame, then removes the ragdoll.
  engine::Routine WaitUntilStopped();
  // One proxy for `bone` under `parent`; nullptr (logged) for a bone already in the table.
  engine::Transform* CreateBoneProxies(engine::Bone* bone, engine::Transform* parent);
  void UpdateSpineSkeleton(engine::SkeletonRenderer& component) override;

  engine::Transform* pivot() const;
  static engine::Transform* parentSpaceHelper();

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("startingBoneName", startingBoneName);
    v("childBoneNames", childBoneNames);
    v("stopBoneNames", stopBoneNames);
    v("ikBoneName", ikBoneName);
    v("stopParametersNames", stopParametersNames);
    v("applyOnStart", applyOnStart);
    v("thickness", thickness);
    v("rotationLimit", rotationLimit);
    v("mix", mix);
  }

 protected:
  engine::Transform* ParentSpaceHelper() override { return parentSpaceHelper(); }

 private:
  engine::Routine StartRoutine();

  engine::RoutineHandle waitCor_;
};
