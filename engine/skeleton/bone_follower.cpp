/*
 * Moves its object to a bone whenever the followed renderer raises OnPosed. Listen and
 * StopListening keep at most one subscription, and Follow renews it when skeletonRenderer has been
 * pointed elsewhere.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/core/transform.h"

namespace engine {

void BoneFollower::Start() { Listen(); }

void BoneFollower::OnEnable() { Listen(); }

void BoneFollower::OnDisable() { StopListening(); }

void BoneFollower::Listen() {
  // Start and OnEnable both come here; dropping the old subscription first keeps Follow from
  // running twice per pose.
  StopListening();
  SkeletonRenderer* renderer = skeletonRenderer.Get();
  if (renderer == nullptr) return;
  listened_ = renderer;
  listener_ = renderer->OnPosed.Add([this](SkeletonRenderer&) { Follow(); });
}

void BoneFollower::StopListening() {
  // Uses the renderer subscribed to, since skeletonRenderer may have changed by now.
  if (SkeletonRenderer* renderer = listened_.Get()) renderer->OnPosed.Remove(listener_);
  listened_.Reset();
  listener_ = -1;
}

void BoneFollower::Follow() {
  SkeletonRenderer* renderer = skeletonRenderer.Get();
  // A disabled follower can still be placed by a direct call, but must not subscribe again.
  if (renderer != listened_.Get() && IsActiveAndEnabled()) Listen();
  Skeleton* skeleton = renderer ? renderer->skeleton() : nullptr;
  if (skeleton == nullptr) return;
  // A re-initialised renderer has new bones: the old one reads as none.
  if (!bone_ || bone_->data().name != boneName) bone_ = skeleton->FindBone(boneName);
  Bone* bone = bone_.Get();
  if (bone == nullptr) return;
  const Vector3 local((bone->worldX + offset.x) * scale.x, (bone->worldY + offset.y) * scale.y, 0.0f);
  Vector3 world = renderer->transform()->TransformPoint(local);
  world.z = transform()->Position().z;
  transform()->SetPosition(world);
}

}  // namespace engine
