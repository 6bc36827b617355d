/*
 * Keeps a table of bones and proxy objects and carries poses between the two. A proxy is created
 * from its bone's world pose; from then on the copy, hooked to the skeleton's world update, reads
 * the proxy in its parent frame and blends it into the bone's local values by `mix`. The derived
 * classes supply the copy step and the helper frame. The start bone has to be set before the root
 * frame is made, and the hook has to be removed before this object goes.
 */
#include "effects/ragdoll/skeleton_ragdoll.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skeleton_utility_bone.h"

using engine::Bone;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

Transform* SkeletonRagdoll::HelperIn(engine::Ref<Transform>& slot) {
  if (!slot) slot = engine::GameObject::Create("Parent Space Helper")->transform();
  return slot.Get();
}

engine::Skeleton* SkeletonRagdoll::skeleton() const {
  const engine::SkeletonRenderer* component = targetSkeletonComponent_.Get();
  return component ? component->skeleton() : nullptr;
}

Transform* SkeletonRagdoll::ProxyOf(const Bone* bone) const {
  for (const auto& [b, proxy] : boneTable_)
    if (b == bone) return proxy.Get();
  return nullptr;
}

void SkeletonRagdoll::TrackMotion(const Vector3& surfaceOffset) {
  const Vector3 position = transform()->Position();
  // A last position within 0.00001 of the origin counts as not yet known, hence the squared 1e-10.
  // Otherwise a move from x 1.0 to 1.3 on a surface that moved 0.3 gives 0.
  if (lastPosition_.SqrMagnitude() >= 1e-10f) velocity = position - lastPosition_ - surfaceOffset;
  lastPosition_ = position;
}

bool SkeletonRagdoll::IsNew(const Bone* bone, const char* owner) const {
  // Proxies are found by their bones and by their names: a second entry of either is ambiguous.
  for (const auto& [b, proxy] : boneTable_) {
    if (b != bone && b->data().name != bone->data().name) continue;
    engine::Log::Error(std::string(owner) + ": bone \"" + bone->data().name + "\" is named twice; the later one is skipped");
    return false;
  }
  return true;
}

Transform* SkeletonRagdoll::CreateBoneProxy(Bone* bone, Transform* parent) {
  Transform* t = engine::GameObject::Create(bone->data().name)->transform();
  boneTable_.emplace_back(bone, t);
  // The bone's pose in skeleton space, taken through this object's own pose: on an unscaled,
  // unturned object the world pose the design gives; a doll drawn smaller keeps its proxies on
  // its bones, and the copy reads them back in the frames under this object.
  t->SetParent(transform(), false);
  t->SetLocalPosition({bone->worldX, bone->worldY, 0.0f});
  t->SetLocalRotation(Quaternion::EulerZ(bone->WorldRotationX() - bone->shearX));
  t->SetLocalScale({bone->WorldScaleX(), bone->WorldScaleY(), 1.0f});
  // The world pose is kept while the parent changes, so the local pose becomes relative to the
  // parent's proxy.
  t->SetParent(parent, true);
  return t;
}

void SkeletonRagdoll::PlaceInBoneFrame(Transform& t, const Bone& bone, bool withScale) {
  t.SetLocalPosition({bone.worldX, bone.worldY, 0.0f});
  t.SetLocalRotation(Quaternion::EulerZ(bone.WorldRotationX() - bone.shearX));
  if (withScale) t.SetLocalScale({bone.WorldScaleX(), bone.WorldScaleY(), 1.0f});
}

// Needs the skeleton and `startingBone_` to be set, and the start proxy to stand in its final
// place, since the offset is measured from it.
Transform* SkeletonRagdoll::CreateRagdollRoot(Transform* startProxy) {
  engine::Skeleton* sk = skeleton();
  Transform* root = engine::GameObject::Create("RagdollRoot", transform())->transform();
  ragdollRoot_ = root;
  // The root bone has no parent to take a frame from, so the skeleton's own position and mirroring
  // stand in.
  if (startingBone_ == sk->rootBone()) {
    root->SetLocalPosition({sk->x, sk->y, 0.0f});
    root->SetLocalRotation(Quaternion::EulerZ(sk->scaleX < 0.0f ? 180.0f : 0.0f));
  } else {
    PlaceInBoneFrame(*root, *startingBone_->parent(), false);
  }
  const Vector3 offset = startProxy->Position() - transform()->Position();
  rootOffset_ = {offset.x, offset.y};
  return root;
}

// Two mirrorings cancel, so each negative scale toggles the flag: a skeleton with scaleX -1 and
// one parent bone with scaleX -1 give parentFlipX false.
void SkeletonRagdoll::GetStartBoneParentFlipState(bool& parentFlipX, bool& parentFlipY) const {
  const engine::Skeleton* sk = skeleton();
  parentFlipX = sk && sk->scaleX < 0.0f;
  parentFlipY = sk && sk->scaleY < 0.0f;
  if (!startingBone_) return;
  for (const Bone* b = startingBone_->parent(); b; b = b->parent()) {
    parentFlipX ^= b->scaleX < 0.0f;
    parentFlipY ^= b->scaleY < 0.0f;
  }
}

void SkeletonRagdoll::CopyBone(Bone& bone, const Transform& proxy, const Transform& parentFrame, BoneFlipEntry parentFlip) {
  Vector3 p, d;
  if (proxy.Parent() == &parentFrame) {
    // The proxy hangs in the frame itself: the helper (the frame's pose and lossy scale) would give
    // back its local pose, as long as no parent shears the frame.
    p = proxy.LocalPosition();
    d = proxy.LocalRotation() * Vector3::Right();
  } else {
    Transform* helper = ParentSpaceHelper();
    // The helper is shared between bones, so it is placed anew before each read.
    helper->SetPositionAndRotation(parentFrame.Position(), parentFrame.Rotation());
    helper->SetLocalScale(parentFrame.LossyScale());
    p = helper->InverseTransformPoint(proxy.Position());
    d = helper->InverseTransformDirection(proxy.Right());
  }
  float angle = std::atan2(d.y, d.x) * 57.29578f;
  float y = p.y;
  // A flip on one axis mirrors the frame, which reverses y and the turning sense: y 0.25 at -60
  // degrees becomes y -0.25 at 60. Flips on both axes amount to a half turn without mirroring, so
  // nothing is negated.
  if (parentFlip.flipX != parentFlip.flipY) {
    y = -p.y;
    angle = -angle;
  }
  if (bone.scaleX < 0.0f) angle += 180.0f;
  const float m = engine::Mathf::Clamp01(mix);
  // Blends from the bone's current value: rotation -90 toward -60 at a mix of 0.5 gives -75.
  // Repeated copies without a pose reset in between therefore creep toward the proxy.
  bone.x += (p.x - bone.x) * m;
  bone.y += (y - bone.y) * m;
  bone.rotation += (angle - bone.rotation) * m;
}

void SkeletonRagdoll::CopyFromPivot(Transform* pivot) {
  BoneFlipEntry flip;
  GetStartBoneParentFlipState(flip.flipX, flip.flipY);
  for (auto& [bone, proxyRef] : boneTable_) {
    const Transform* proxy = proxyRef.Get();
    const bool isStart = bone == startingBone_;
    Transform* parentFrame = isStart ? ragdollRoot_.Get() : pivot;
    if (!proxy || !parentFrame) continue;
    // The frame takes the parent bone's current pose before the start bone is read in it, so an
    // animated parent is followed. A start bone without a parent keeps the frame from
    // CreateRagdollRoot.
    if (isStart && bone->parent()) PlaceInBoneFrame(*parentFrame, *bone->parent(), true);
    CopyBone(*bone, *proxy, *parentFrame, flip);
  }
}

void SkeletonRagdoll::DestroyBoneOverrides() {
  std::string names;
  for (engine::SkeletonUtilityBone* b : GetComponentsInChildren<engine::SkeletonUtilityBone>(true)) {
    if (b->mode != engine::SkeletonUtilityBone::Mode::Override) continue;
    names += (names.empty() ? "" : ",") + b->gameObject()->Name();
    engine::Object::Destroy(b);
  }
  if (!names.empty()) engine::Log::Warning("Destroyed Utility Bones: " + names);
}

void SkeletonRagdoll::HookCopy() {
  engine::SkeletonRenderer* component = targetSkeletonComponent_.Get();
  if (!component) return;
  // The earlier callback goes first, so hooking twice still copies once per world update.
  component->UpdateWorld.Remove(updateWorldId_);
  updateWorldId_ = component->UpdateWorld.Add([this](engine::SkeletonRenderer& c) { UpdateSpineSkeleton(c); });
}

void SkeletonRagdoll::UnhookCopy() {
  if (auto* component = targetSkeletonComponent_.Get()) component->UpdateWorld.Remove(updateWorldId_);
  updateWorldId_ = 0;
}

void SkeletonRagdoll::DestroyProxies() {
  for (auto& [bone, proxy] : boneTable_)
    if (proxy) engine::Object::Destroy(proxy->gameObject());
  if (ragdollRoot_) engine::Object::Destroy(ragdollRoot_->gameObject());
  ragdollRoot_.Reset();
  boneTable_.clear();
}

// `isActive_` is left true; only the objects and the hook go.
void SkeletonRagdoll::RemoveEarlierSet() {
  if (!isActive_) return;
  DestroyProxies();
  UnhookCopy();
}

// The callback captures a bare `this`, so it must not outlive the object; an override has to
// unhook too.
void SkeletonRagdoll::OnDestroy() { UnhookCopy(); }

void SkeletonRagdoll::SetSkeletonPosition(const Vector3& worldPosition) {
  if (!isActive_) {
    engine::Log::Warning("Can't call SetSkeletonPosition while Ragdoll is not active!");
    return;
  }
  const Vector3 o = transform()->Position();
  transform()->SetPosition(worldPosition);
  for (auto& [bone, proxy] : boneTable_)
    if (proxy) proxy->SetPosition(proxy->Position() - (worldPosition - o));
  // Copied at once, so the bones match the move without waiting for the next world update.
  if (auto* component = targetSkeletonComponent_.Get()) UpdateSpineSkeleton(*component);
  if (engine::Skeleton* sk = skeleton()) sk->UpdateWorldTransform();
}

engine::RoutineHandle SkeletonRagdoll::SmoothMix(float target, float duration) {
  return StartCoroutine(SmoothMixCoroutine(target, duration), "SmoothMixCoroutine");
}

engine::Routine SkeletonRagdoll::SmoothMixCoroutine(float target, float duration) {
  const float t0 = engine::Time::TimeSinceStart();
  const float m0 = mix;
  // A mix that starts at 0 skips the loop, whatever the target. A target of 0 ends here, once the
  // blend has brought the mix down to it.
  while (mix > 0.0f) {
    // CopyBone blends from the bones' current values; without the reset each frame would build on
    // the last result and `mix` would not set the share of the proxy's pose.
    if (engine::Skeleton* sk = skeleton()) sk->SetBonesToSetupPose();
    // A duration of zero or less completes the blend in the first pass.
    const float t = duration > 0.0f ? engine::Mathf::Clamp01((engine::Time::TimeSinceStart() - t0) / duration) : 1.0f;
    // Eases in and out: t 0.25 gives 0.156, t 0.5 gives 0.5, t 1 gives 1.
    const float s = 3.0f * t * t - 2.0f * t * t * t;
    mix = target * s + m0 * (1.0f - s);
    // A mix toward a positive target would run forever, resetting the pose each frame: it ends
    // once the blend is complete.
    if (t >= 1.0f && target > 0.0f) co_return;
    co_await engine::NextFrame{};
  }
}
