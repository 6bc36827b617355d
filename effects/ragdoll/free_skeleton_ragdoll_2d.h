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
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/skeleton/skeleton.h"

namespace engine {
class SkeletonRenderer;
}
class FreeBoneJoint2D;

class FreeSkeletonRagdoll2D : public engine::Behaviour {
 public:
  struct BoneFlipEntry {
    BoneFlipEntry() = default;
    BoneFlipEntry(bool flipX_, bool flipY_) : flipX(flipX_), flipY(flipY_) {}
    bool flipX = false;
    bool flipY = false;
  };

  std::string startingBoneName;
  std::vector<std::string> stopBoneNames;
  std::vector<std::string> bottomBoneNames;
  bool applyOnStart = false;
  bool disableIK = true;
  bool disableOtherConstraints = false;
  float rotationLimit = 20.0f;
  float mix = 1.0f;
  bool pinStartBone = false;
  float gravityScale = 1.0f;
  float thickness = 0.125f;
  float rootMass = 20.0f;
  float massFalloffFactor = 0.4f;

  // Pauses every joint of this ragdoll while true (a pool sets it while the object swims).
  bool disableRagdoll = false;
  // The object's displacement during the last frame, less the drag surface's.
  engine::Vector3 velocity;

  // Builds the proxies and joints and hooks the bone copy. Logged and left inactive when the
  // skeleton or the start bone is missing.
  void Apply();
  void Remove();
  engine::Routine WaitUntilStopped();
  void UpdateSpineSkeleton(engine::SkeletonRenderer& component);
  void RecursivelyCreateBoneProxies(engine::Bone* bone, engine::Transform* parent);
  void GetStartBoneParentFlipState(bool& parentFlipX, bool& parentFlipY) const;
  static engine::Vector3 FlipScale(bool flipX, bool flipY) { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f}; }
  engine::RoutineHandle SmoothMix(float target, float duration);
  engine::Routine SmoothMixCoroutine(float target, float duration);
  void SetSkeletonPosition(const engine::Vector3& worldPosition);

  engine::Bone* StartingBone() const { return startingBone_; }
  void SetStartingBone(engine::Bone* bone) { startingBone_ = bone; }
  engine::Vector3 RootOffset() const { return {rootOffset_.x, rootOffset_.y, 0.0f}; }
  bool IsActive() const { return isActive_; }
  // Held by a doll, directly or through other objects.
  bool isHolded() const;
  bool IsHolded() const { return isHolded(); }

  engine::Skeleton* skeleton() const;
  engine::SkeletonRenderer* targetSkeletonComponent() const { return targetSkeletonComponent_.Get(); }
  const std::vector<std::pair<engine::Bone*, engine::Ref<engine::Transform>>>& boneTable() const { return boneTable_; }
  engine::Transform* ProxyOf(const engine::Bone* bone) const;
  engine::Transform* ragdollRoot() const { return ragdollRoot_.Get(); }
  const std::vector<engine::Ref<FreeBoneJoint2D>>& joints() const { return joints_; }
  const std::vector<engine::Ref<FreeBoneJoint2D>>& bottomJoints() const { return bottomJoints_; }
  // The scratch frame of the bone copy, shared by every ragdoll.
  static engine::Transform* parentSpaceHelper();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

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

 private:
  void OnSkeletonReady();
  BoneFlipEntry FlipOf(const engine::Bone* bone) const;

  engine::Ref<engine::SkeletonRenderer> targetSkeletonComponent_;
  engine::Ref<engine::Transform> scrollTF_;
  engine::Vector3 scrollLastPos_;
  engine::Vector3 scrollOffset_;
  std::vector<std::pair<engine::Bone*, engine::Ref<engine::Transform>>> boneTable_;
  std::vector<std::pair<const engine::Bone*, BoneFlipEntry>> boneFlipTable_;
  engine::Ref<engine::Transform> ragdollRoot_;
  engine::Bone* startingBone_ = nullptr;
  engine::Vector2 rootOffset_;
  bool isActive_ = false;
  engine::Vector3 lastPosition_;
  engine::RoutineHandle waitCor_;
  std::vector<engine::Ref<FreeBoneJoint2D>> joints_;
  std::vector<engine::Ref<FreeBoneJoint2D>> bottomJoints_;
  int updateWorldId_ = 0;
};
