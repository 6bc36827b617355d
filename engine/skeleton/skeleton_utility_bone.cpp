/*
 * Moves a skeleton's bone to this component's object through a handler on the renderer's
 * UpdateWorld event. Enabling finds the renderer and adds the handler; disabling or destroying
 * removes it. The handler writes just the bone's local pose, as the renderer recomputes the world
 * transforms afterwards.
 */
#include "engine/skeleton/skeleton_utility_bone.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

void SkeletonUtilityBone::OnEnable() {
  // Drops an earlier handler first, so enabling twice does not leave two.
  StopListening();
  SkeletonRenderer* renderer = skeletonRenderer.Get();
  if (renderer == nullptr) renderer = GetComponentInParent<SkeletonRenderer>(true);
  if (renderer == nullptr) return;
  skeletonRenderer = renderer;
  listened_ = renderer;
  listener_ = renderer->UpdateWorld.Add([this](SkeletonRenderer&) { OverrideBone(); });
}

void SkeletonUtilityBone::OnDisable() { StopListening(); }

void SkeletonUtilityBone::OnDestroy() { StopListening(); }

void SkeletonUtilityBone::StopListening() {
  if (SkeletonRenderer* renderer = listened_.Get()) renderer->UpdateWorld.Remove(listener_);
  listened_.Reset();
  listener_ = 0;
}

void SkeletonUtilityBone::OverrideBone() {
  SkeletonRenderer* renderer = skeletonRenderer.Get();
  Skeleton* skeleton = renderer ? renderer->skeleton() : nullptr;
  Bone* bone = skeleton && mode == Mode::Override ? skeleton->FindBone(boneName) : nullptr;
  if (bone == nullptr) return;
  const Vector3 p = renderer->transform()->InverseTransformPoint(transform()->Position());
  // The right axis gives the angle: (0, 1) in the renderer's space is 90 degrees.
  const Vector3 x = renderer->transform()->InverseTransformDirection(transform()->Right());
  float worldAngle = std::atan2(x.y, x.x) * Mathf::Rad2Deg;
  Vector2 local{p.x - skeleton->x, p.y - skeleton->y};
  if (Bone* parent = bone->parent()) {
    // A child's pose is relative to its parent: 70 degrees under a parent at 30 is stored as 40.
    local = parent->WorldToLocal({p.x, p.y});
    worldAngle -= parent->WorldRotationX();
  }
  bone->x = local.x;
  bone->y = local.y;
  bone->rotation = worldAngle;
}

}  // namespace engine
