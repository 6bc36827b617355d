#pragma once
// Keeps a scene object on a bone of a 2D skeleton, like the skeletal runtime's own bone follower,
// with an offset and a scale for the bone's position and a choice of scale for the object. It
// follows after every frame's animation, and only while the skeleton is in full update.

#include <string>

#include "dolls/doll_rig_parts.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_renderer.h"

class ScaledBoneFollower : public engine::Behaviour, public IScaledBoneFollower {
 public:
  enum class AxisOrientation { XAxis = 1, YAxis = 2 };

  std::string boneName;
  bool followXYPosition = true;
  bool followZPosition = true;
  bool followBoneRotation = true;
  bool followSkeletonFlip = true;
  bool followLocalScale = false;
  bool scaleWithGOScale = false;
  bool useCustomScale = false;
  engine::Vector2 customScale{0, 0};
  AxisOrientation maintainedAxisOrientation = AxisOrientation::XAxis;
  bool initializeOnAwake = true;

  bool valid = false;
  engine::Ref<engine::Bone> bone;
  engine::Ref<engine::Transform> skeletonTransform;
  bool skeletonTransformIsParent = false;

  // The bone's position is (bone + offset) x scale, in the skeleton's space; the doll manager sets
  // both as a doll grows up or changes form.
  engine::Vector2 unityLocalScale() const override { return unityLocalScale_; }
  void SetUnityLocalScale(engine::Vector2 scale) override { unityLocalScale_ = scale; }
  engine::Vector2 unityOffset() const override { return unityOffset_; }
  void SetUnityOffset(engine::Vector2 offset) override { unityOffset_ = offset; }

  engine::SkeletonRenderer* SkeletonRenderer() const { return skeletonRenderer_.Get(); }
  // Stores the skeleton and initialises.
  void SetSkeletonRenderer(engine::SkeletonRenderer* renderer);
  // Finds the bone; false (logged "Bone not found: " and the name) when there is none.
  bool SetBone(const std::string& name);
  void Initialize();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("skeletonRenderer", skeletonRenderer_);
    v("boneName", boneName);
    v("followXYPosition", followXYPosition);
    v("followZPosition", followZPosition);
    v("followBoneRotation", followBoneRotation);
    v("followSkeletonFlip", followSkeletonFlip);
    v("followLocalScale", followLocalScale);
    v("scaleWithGOScale", scaleWithGOScale);
    v("useCustomScale", useCustomScale);
    v("unityLocalScale", unityLocalScale_);
    v("unityOffset", unityOffset_);
    v("customScale", customScale);
    v("initializeOnAwake", initializeOnAwake);
  }

 private:
  void Unsubscribe();
  engine::Ref<engine::SkeletonRenderer> skeletonRenderer_;
  engine::Vector2 unityLocalScale_{1, 1};
  engine::Vector2 unityOffset_{0, 0};
  engine::Ref<engine::SkeletonRenderer> subscribed_;
  int rebuildListener_ = -1;
};
