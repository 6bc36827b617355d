#pragma once
// A dangling part of a dragged doll: the start bone's proxy hangs from the doll's "RagdollPivot"
// and the IK target bone's proxy from it; world-space joints (FreeBonesJointNpc2D) swing them, the
// skeleton update copies them back, and the IK constraint named like the target bone fades in so
// the limb reaches for the swinging target. When the doll settles, sits, sleeps or is held by a
// giver the ragdoll is removed, the IK fades out and the target goes back where it was.
//
// Apply and WaitUntilStopped are routines that callers start on this component through StartApply
// and StartWaitUntilStopped; StopApplyAndWait ends both kinds, and the doll's RagdollBehaviour
// and the place behaviour's reset use them. Frame order: the motion in Update, the copy in the
// skeleton's world update, the joints in LateUpdate.

#include <string>
#include <vector>

#include "dolls/doll_rig_parts.h"
#include "effects/ragdoll/skeleton_ragdoll.h"

namespace engine {
class Animator;
}
class AnimatorDeployer;
class DeployersGenerator;

class FreeSkeletonsRagdollNpc2D : public SkeletonRagdoll, public IFreeSkeletonsRagdollNpc2D {
 public:
  static constexpr const char* kPivotName = "RagdollPivot";
  // How far right of the pivot the start bone's proxy hangs, in the pivot's frame.
  static constexpr float kStartProxyX = 0.53f;

  std::string ikBoneName;
  std::vector<std::string> stopParametersNames;
  bool applyOnStart = false;
  float thickness = 0.125f;

  // With `isWaitingDrag`, waits for an upright doll in "aniDrag", then applies.
  engine::Routine Apply(bool isWaitingDrag);
  // Waits until the doll settles, removes the ragdoll, fades the IK out, puts the target back.
  engine::Routine WaitUntilStopped();
  // At once: the routines stop, the ragdoll goes, the IK and the start bone are back at rest.
  void ResetRagdollState();
  // Removes the proxies and starts the IK fade-out.
  void Remove();
  engine::Routine MixChangeGradually(float endValue, float dur);
  // One proxy for `bone` under `parent` (nullptr, logged, for a bone already in the table).
  engine::Transform* CreateBoneProxies(engine::Bone* bone, engine::Transform* parent);
  void UpdateSpineSkeleton(engine::SkeletonRenderer& component) override;

  engine::RoutineHandle StartApply(bool isWaitingDrag);
  engine::RoutineHandle StartWaitUntilStopped();
  // Stops every running Apply and WaitUntilStopped of this ragdoll.
  void StopApplyAndWait();
  void StopApply();

  AnimatorDeployer* animatorDeployer() const;
  engine::IkConstraint* ikConstraint() const { return ikConstraint_.Get(); }
  engine::Bone* ikBone() const { return ikBone_.Get(); }
  engine::Bone* startBone() const { return startBone_.Get(); }
  engine::Vector2 startPos() const { return startPos_; }
  bool isInit() const { return isInit_; }
  engine::Transform* pivot() const;
  static engine::Transform* parentSpaceHelper();

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("startingBoneName", startingBoneName);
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
  // The doll sits or shows its sleeping expression.
  bool IsResting() const;
  void RestartMix(float endValue);
  // Sets the IK constraint's mix, when there is one.
  void SetIkMix(float value);
  void PutIkBoneBack();

  engine::Ref<engine::SkeletonRenderer> skeletonRenderer_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<DeployersGenerator> deployersGenerator_;
  engine::Ref<engine::IkConstraint> ikConstraint_;
  engine::Ref<engine::Bone> ikBone_;
  engine::Ref<engine::Bone> startBone_;
  engine::Vector2 startPos_;
  bool isInit_ = false;
  engine::RoutineHandle mixCor_;
  engine::Ref<engine::Transform> parent_;
};
