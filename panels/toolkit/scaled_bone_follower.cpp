/*
 * Copies a bone's position, rotation and scale onto this object after the animation of the frame.
 * Initialize checks the renderer, subscribes to its rebuilds and looks up the bone by name;
 * LateUpdate then does the following and retries whichever of these steps hasn't succeeded. An
 * object directly under the skeleton is placed in local space, any other in world space, where
 * mirrored scales must be undone by hand.
 */
#include "panels/toolkit/scaled_bone_follower.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/quaternion.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

void ScaledBoneFollower::Awake() {
  if (initializeOnAwake) Initialize();
}

void ScaledBoneFollower::OnDestroy() { Unsubscribe(); }

void ScaledBoneFollower::Unsubscribe() {
  // Uses subscribed_ rather than skeletonRenderer_, because SetSkeletonRenderer has already stored
  // the new renderer by the time the listener must come off the old one.
  if (engine::SkeletonRenderer* r = subscribed_.Get(); r && rebuildListener_ >= 0) r->OnRebuild.Remove(rebuildListener_);
  subscribed_.Reset();
  rebuildListener_ = -1;
}

void ScaledBoneFollower::SetSkeletonRenderer(engine::SkeletonRenderer* renderer) {
  skeletonRenderer_ = renderer;
  Initialize();
}

void ScaledBoneFollower::Initialize() {
  // Dropped first, since a rebuild calls this method and the bone held from before may no longer
  // belong to the skeleton.
  bone.Reset();
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  valid = renderer && renderer->valid();
  if (!valid) return;
  skeletonTransform = renderer->transform();
  // Removing the earlier listener before adding one keeps a single subscription however often this
  // runs.
  Unsubscribe();
  subscribed_ = renderer;
  rebuildListener_ = renderer->OnRebuild.Add([this](engine::SkeletonRenderer&) { Initialize(); });
  skeletonTransformIsParent = transform()->Parent() == renderer->transform();
  if (!boneName.empty()) SetBone(boneName);
}

bool ScaledBoneFollower::SetBone(const std::string& name) {
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  engine::Bone* found = renderer && renderer->skeleton() ? renderer->skeleton()->FindBone(name) : nullptr;
  if (!found) {
    engine::Log::Error("Bone not found: " + name);
    return false;
  }
  bone = found;
  boneName = name;
  return true;
}

void ScaledBoneFollower::LateUpdate() {
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  if (renderer && renderer->updateMode() != engine::SkeletonUpdateMode::FullUpdate) return;
  if (!valid) {
    // Following begins on the next frame; this one only initialises.
    Initialize();
    return;
  }
  if (!bone) {
    if (boneName.empty() || !SetBone(boneName)) return;
  }
  engine::Bone& b = *bone;
  engine::Transform* self = transform();
  engine::Transform* skeleton = skeletonTransform.Get();
  if (!skeleton) return;
  // A bone at x = 10 with offset 2 and scale 0.5 lands at 6.
  const engine::Vector2 p((b.worldX + unityOffset_.x) * unityLocalScale_.x, (b.worldY + unityOffset_.y) * unityLocalScale_.y);
  float flip = 1.0f;
  if (skeletonTransformIsParent) {
    const engine::Vector3 local = self->LocalPosition();
    self->SetLocalPosition(engine::Vector3(followXYPosition ? p.x : local.x, followXYPosition ? p.y : local.y,
                                           followZPosition ? 0.0f : local.z));
    if (followBoneRotation) {
      // A quaternion about z holds the sine and cosine of half the angle, so adding kPi / 2 to the
      // half turns the object by 180 degrees. That turn is needed when the object also takes the
      // bone's negative x scale, which would otherwise count the mirroring twice.
      float half = std::atan2(b.c, b.a) * 0.5f;
      if (followLocalScale && b.scaleX < 0) half += kPi / 2;
      self->SetLocalRotation(engine::Quaternion(0, 0, std::sin(half), std::cos(half)));
    }
  } else {
    const engine::Vector3 target = skeleton->TransformPoint(engine::Vector3(p.x, p.y, 0));
    const engine::Vector3 current = self->Position();
    const engine::Vector3 position(followXYPosition ? target.x : current.x, followXYPosition ? target.y : current.y,
                                   followZPosition ? target.z : current.z);
    const engine::Vector3 skeletonScale = skeleton->LossyScale();
    const engine::Transform* parent = skeleton->Parent();
    const engine::Vector3 parentScale = parent ? parent->LossyScale() : engine::Vector3(1, 1, 1);
    if (followBoneRotation) {
      float angle = b.WorldRotationX();
      // Mirroring on one axis reverses the sense of rotation. With a skeleton scale of (-1, 1), no
      // parent and a bone at 30 degrees, the angle becomes -30, and the x axis test below makes it
      // 150.
      if (skeletonScale.x * skeletonScale.y < 0) angle = -angle;
      if (followSkeletonFlip || maintainedAxisOrientation == AxisOrientation::XAxis) {
        if (skeletonScale.x * parentScale.x < 0) angle += 180;
      } else if (skeletonScale.y * parentScale.y < 0) {
        angle += 180;
      }
      if (followLocalScale && b.scaleX < 0) angle += 180;
      const engine::Vector3 euler = skeleton->EulerAngles();
      self->SetPositionAndRotation(position, engine::Quaternion::Euler(euler.x, euler.y, euler.z + angle));
    } else {
      self->SetPosition(position);
    }
    const float sign = skeletonScale.x * parentScale.x * skeletonScale.y * parentScale.y;
    flip = sign < 0 ? -1.0f : 1.0f;
  }
  engine::Vector2 scale = followLocalScale ? engine::Vector2(b.scaleX, b.scaleY) : engine::Vector2(1, 1);
  if (followSkeletonFlip) {
    scale.y *= flip;
    const engine::Vector3 s = skeleton->LocalScale();
    if (s.x * s.y < 0) scale.y = -scale.y;
  }
  // customScale wins over scaleWithGOScale when both are set. It starts at (0, 0), so it must be
  // given a value before useCustomScale is turned on, or the object shrinks to nothing.
  if (useCustomScale) {
    self->SetLocalScale(engine::Vector3(scale.x * customScale.x, scale.y * customScale.y, 1));
  } else if (scaleWithGOScale) {
    self->SetLocalScale(engine::Vector3(scale.x * unityLocalScale_.x, scale.y * unityLocalScale_.y, 1));
  } else {
    self->SetLocalScale(engine::Vector3(scale.x, scale.y, 1));
  }
}
