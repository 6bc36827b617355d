#pragma once
// What the skeleton ragdolls share: the settings of the start bone and its limits, the motion of
// the object, the proxy objects of the bones with their "RagdollRoot", the copy of a proxy's pose
// into its bone, the blend `mix` with its smooth change, and moving the object while the proxies
// stay. FreeSkeletonRagdoll2D, FreeSkeletonsRagdoll2D and FreeSkeletonsRagdollNpc2D build on it.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/skeleton/skeleton.h"

namespace engine {
class SkeletonRenderer;
}

class SkeletonRagdoll : public engine::Behaviour {
 public:
  struct BoneFlipEntry {
    BoneFlipEntry() = default;
    BoneFlipEntry(bool flipX_, bool flipY_) : flipX(flipX_), flipY(flipY_) {}
    bool flipX = false;
    bool flipY = false;
  };
  using BoneTable = std::vector<std::pair<engine::Bone*, engine::Ref<engine::Transform>>>;

  std::string startingBoneName;
  std::vector<std::string> stopBoneNames;
  float rotationLimit = 20.0f;
  float mix = 1.0f;
  // The object's displacement during the last frame.
  engine::Vector3 velocity;

  // The bone copy step, run as a world-update callback of the skeleton component.
  virtual void UpdateSpineSkeleton(engine::SkeletonRenderer& component) = 0;
  void GetStartBoneParentFlipState(bool& parentFlipX, bool& parentFlipY) const;
  static engine::Vector3 FlipScale(bool flipX, bool flipY) { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f}; }
  engine::RoutineHandle SmoothMix(float target, float duration);
  engine::Routine SmoothMixCoroutine(float target, float duration);
  // Moves the object, keeps the proxies where they are and copies them once.
  void SetSkeletonPosition(const engine::Vector3& worldPosition);

  engine::Bone* StartingBone() const { return startingBone_; }
  void SetStartingBone(engine::Bone* bone) { startingBone_ = bone; }
  engine::Vector3 RootOffset() const { return {rootOffset_.x, rootOffset_.y, 0.0f}; }
  bool IsActive() const { return isActive_; }

  engine::Skeleton* skeleton() const;
  engine::SkeletonRenderer* targetSkeletonComponent() const { return targetSkeletonComponent_.Get(); }
  const BoneTable& boneTable() const { return boneTable_; }
  engine::Transform* ProxyOf(const engine::Bone* bone) const;
  engine::Transform* ragdollRoot() const { return ragdollRoot_.Get(); }

  void OnDestroy() override;

 protected:
  // The scratch frame of the copy step ("Parent Space Helper"): each ragdoll class keeps its own.
  virtual engine::Transform* ParentSpaceHelper() = 0;
  // Made again when the kept one is gone (destroyed with an earlier scene).
  static engine::Transform* HelperIn(engine::Ref<engine::Transform>& slot);

  // velocity = the object's displacement since the last frame less `surfaceOffset`, once the
  // last position is known (an object at the origin keeps its velocity).
  void TrackMotion(const engine::Vector3& surfaceOffset);
  // False (logged as `owner`'s error) when the bone, or one of its name, is in the table already.
  bool IsNew(const engine::Bone* bone, const char* owner) const;
  // One proxy named after the bone, in its world pose relative to this object, under `parent`.
  engine::Transform* CreateBoneProxy(engine::Bone* bone, engine::Transform* parent);
  // The "RagdollRoot" under this object, the frame above the start bone; sets `rootOffset`.
  engine::Transform* CreateRagdollRoot(engine::Transform* startProxy);
  // The start bone's parent frame placed from its parent bone (position, rotation less shear,
  // and with `withScale` the world scale).
  static void PlaceInBoneFrame(engine::Transform& t, const engine::Bone& bone, bool withScale);
  // Copies the proxy's pose, read in `parentFrame`, into the bone, blended by `mix`.
  void CopyBone(engine::Bone& bone, const engine::Transform& proxy, const engine::Transform& parentFrame,
                BoneFlipEntry parentFlip);
  // The joints of the multi-part ragdolls: the start bone hangs from a new "RagdollRoot", every
  // other bone from `pivot`; each bone not in `stopBoneNames` gets a Joint whose ragdoll is `owner`.
  template <class Joint, class Owner>
  void AddPivotJoints(Owner* owner, engine::Transform* pivot);
  // The copy of the multi-part ragdolls: the start bone in "RagdollRoot", every other bone in
  // `pivot`, all with the flips above the start bone.
  void CopyFromPivot(engine::Transform* pivot);
  // Destroys the bone-override components in override mode on this object and below, warning
  // "Destroyed Utility Bones: " with their objects' names.
  void DestroyBoneOverrides();
  void HookCopy();
  void UnhookCopy();
  // Destroys the proxies (their joints go with them) and "RagdollRoot", and empties the table.
  void DestroyProxies();
  // Applied again while active: the earlier proxies and copy go first, so that one set swings.
  void RemoveEarlierSet();

  engine::Ref<engine::SkeletonRenderer> targetSkeletonComponent_;
  BoneTable boneTable_;
  engine::Ref<engine::Transform> ragdollRoot_;
  engine::Bone* startingBone_ = nullptr;
  engine::Vector2 rootOffset_;
  bool isActive_ = false;
  engine::Vector3 lastPosition_;

 private:
  int updateWorldId_ = 0;
};

template <class Joint, class Owner>
void SkeletonRagdoll::AddPivotJoints(Owner* owner, engine::Transform* pivot) {
  for (auto& [bone, proxyRef] : boneTable_) {
    engine::Transform* proxy = proxyRef.Get();
    engine::Transform* parentSide = bone == startingBone_ ? CreateRagdollRoot(proxy) : pivot;
    if (std::find(stopBoneNames.begin(), stopBoneNames.end(), bone->data().name) != stopBoneNames.end()) continue;
    auto* joint = proxy->gameObject()->template AddComponent<Joint>();
    joint->ragdoll = owner;
    joint->connectedBody = parentSide;
    joint->connectedAnchor = parentSide->InverseTransformPoint(proxy->Position());
    joint->autoConfigureConnectedAnchor = false;
    joint->limits = {-rotationLimit, rotationLimit};
    joint->useLimits = true;
  }
}
