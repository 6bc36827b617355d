#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"

#include <algorithm>
#include <cmath>

#include "effects/ragdoll/drag_triggers.h"
#include "effects/ragdoll/free_bone_joint_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"

using engine::Bone;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

engine::Ref<Transform>& HelperSlot() {
  static engine::Ref<Transform> helper;
  return helper;
}

// The frame a bone's children hang in: its world origin and its x axis (less the shear).
void PlaceInBoneFrame(Transform& t, const Bone& bone, bool withScale) {
  t.SetLocalPosition({bone.worldX, bone.worldY, 0.0f});
  t.SetLocalRotation(Quaternion::EulerZ(bone.WorldRotationX() - bone.shearX));
  if (withScale) t.SetLocalScale({bone.WorldScaleX(), bone.WorldScaleY(), 1.0f});
}

}  // namespace

Transform* FreeSkeletonRagdoll2D::parentSpaceHelper() {
  engine::Ref<Transform>& helper = HelperSlot();
  if (!helper) helper = engine::GameObject::Create("Parent Space Helper")->transform();
  return helper.Get();
}

engine::Skeleton* FreeSkeletonRagdoll2D::skeleton() const {
  const engine::SkeletonRenderer* component = targetSkeletonComponent_.Get();
  return component ? component->skeleton() : nullptr;
}

Transform* FreeSkeletonRagdoll2D::ProxyOf(const Bone* bone) const {
  for (const auto& [b, proxy] : boneTable_)
    if (b == bone) return proxy.Get();
  return nullptr;
}

void FreeSkeletonRagdoll2D::Start() {
  if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) {
    scrollTF_ = world->transform();
    scrollLastPos_ = world->transform()->Position();
  }
  parentSpaceHelper();
  auto* component = GetComponent<engine::SkeletonRenderer>();
  if (!component) {
    engine::Log::Error(
        "FreeSkeletonRagdoll2D: the attached skeleton component does not offer the animation interface; this "
        "component is not compatible with it");
  } else {
    component->CallOnceWhenValid(this, [this, component] {
      targetSkeletonComponent_ = component;
      if (applyOnStart) Apply();
    });
  }
  GetOrAddComponent<BeginDragTrigger>()->onBeginDrag.Add([this](engine::PointerEventData&) {
    if (!isActive_) return;
    if (waitCor_.IsRunning()) StopCoroutine(waitCor_);
    for (auto& joint : bottomJoints_)
      if (joint) joint->canWork = true;
  });
  GetOrAddComponent<Sandbox::SandboxDragTrigger>()->onPointerUp.Add([this](engine::PointerEventData&) {
    if (isActive_) waitCor_ = StartCoroutine(WaitUntilStopped());
  });
}

void FreeSkeletonRagdoll2D::Update() {
  if (Transform* scroll = scrollTF_.Get()) {
    scrollOffset_ = scroll->Position() - scrollLastPos_;
    scrollLastPos_ = scroll->Position();
  } else {
    scrollOffset_ = Vector3::Zero();
  }
  const Vector3 position = transform()->Position();
  if (lastPosition_.SqrMagnitude() >= 1e-10f) velocity = position - lastPosition_ - scrollOffset_;
  lastPosition_ = position;
}

bool FreeSkeletonRagdoll2D::isHolded() const {
  Transform* parent = transform()->Parent();
  const Sandbox::SandboxObject* object = parent ? parent->gameObject()->GetComponent<Sandbox::SandboxObject>() : nullptr;
  return object && Sandbox::SandboxObjectExtensions::CheckIsBelongToTargetObj(object, "Adult");
}

void FreeSkeletonRagdoll2D::Apply() {
  engine::Skeleton* sk = skeleton();
  if (!sk) {
    engine::Log::Error("FreeSkeletonRagdoll2D: no skeleton to apply the ragdoll to");
    return;
  }
  Bone* start = sk->FindBone(startingBoneName);
  if (!start) {
    engine::Log::Error("FreeSkeletonRagdoll2D: the skeleton has no bone \"" + startingBoneName + "\"");
    return;
  }
  isActive_ = true;
  mix = 1.0f;
  startingBone_ = start;
  RecursivelyCreateBoneProxies(start, transform());

  for (auto& [bone, proxyRef] : boneTable_) {
    Transform* proxy = proxyRef.Get();
    Transform* parentSide = nullptr;
    if (bone == startingBone_) {
      Transform* root = engine::GameObject::Create("RagdollRoot", transform())->transform();
      ragdollRoot_ = root;
      if (bone == sk->rootBone()) {
        root->SetLocalPosition({sk->x, sk->y, 0.0f});
        root->SetLocalRotation(Quaternion::EulerZ(sk->scaleX < 0.0f ? 180.0f : 0.0f));
      } else {
        PlaceInBoneFrame(*root, *bone->parent(), false);
      }
      parentSide = root;
      const Vector3 offset = proxy->Position() - transform()->Position();
      rootOffset_ = {offset.x, offset.y};
    } else {
      parentSide = ProxyOf(bone->parent());
    }
    if (Contains(stopBoneNames, bone->data().name)) continue;
    auto* joint = proxy->gameObject()->AddComponent<FreeBoneJoint2D>();
    joint->ragdoll = this;
    joint->connectedBody = parentSide;
    joint->connectedAnchor = parentSide->InverseTransformPoint(proxy->Position());
    joint->autoConfigureConnectedAnchor = false;
    joints_.push_back(joint);
    if (Contains(bottomBoneNames, proxy->gameObject()->Name())) bottomJoints_.push_back(joint);
    joint->limits = {-rotationLimit, rotationLimit};
    joint->useLimits = true;
  }

  if (disableIK)
    for (const auto& ik : sk->ikConstraints()) ik->mix = 0.0f;

  targetSkeletonComponent_->UpdateWorld.Remove(updateWorldId_);
  updateWorldId_ =
      targetSkeletonComponent_->UpdateWorld.Add([this](engine::SkeletonRenderer& c) { UpdateSpineSkeleton(c); });
}

void FreeSkeletonRagdoll2D::RecursivelyCreateBoneProxies(Bone* bone, Transform* parent) {
  Transform* t = engine::GameObject::Create(bone->data().name)->transform();
  boneTable_.emplace_back(bone, t);
  t->SetPosition(transform()->Position() + Vector3(bone->worldX, bone->worldY, 0.0f));
  t->SetRotation(Quaternion::EulerZ(bone->WorldRotationX() - bone->shearX));
  t->SetLocalScale({bone->WorldScaleX(), bone->WorldScaleY(), 1.0f});
  t->SetParent(parent, true);
  for (Bone* child : bone->children()) RecursivelyCreateBoneProxies(child, t);
}

void FreeSkeletonRagdoll2D::GetStartBoneParentFlipState(bool& parentFlipX, bool& parentFlipY) const {
  const engine::Skeleton* sk = skeleton();
  parentFlipX = sk && sk->scaleX < 0.0f;
  parentFlipY = sk && sk->scaleY < 0.0f;
  if (!startingBone_) return;
  for (const Bone* b = startingBone_->parent(); b; b = b->parent()) {
    parentFlipX ^= b->scaleX < 0.0f;
    parentFlipY ^= b->scaleY < 0.0f;
  }
}

FreeSkeletonRagdoll2D::BoneFlipEntry FreeSkeletonRagdoll2D::FlipOf(const Bone* bone) const {
  for (const auto& [b, entry] : boneFlipTable_)
    if (b == bone) return entry;
  return {};
}

void FreeSkeletonRagdoll2D::UpdateSpineSkeleton(engine::SkeletonRenderer&) {
  BoneFlipEntry rootFlip;
  GetStartBoneParentFlipState(rootFlip.flipX, rootFlip.flipY);
  Transform* helper = parentSpaceHelper();
  const float m = engine::Mathf::Clamp01(mix);
  for (auto& [bone, proxyRef] : boneTable_) {
    Transform* proxy = proxyRef.Get();
    if (!proxy) continue;
    const bool isStart = bone == startingBone_;
    Transform* parentFrame = isStart ? ragdollRoot_.Get() : ProxyOf(bone->parent());
    if (!parentFrame) continue;
    const BoneFlipEntry parentFlip = isStart ? rootFlip : FlipOf(bone->parent());
    const bool fx = bone->scaleX < 0.0f;
    const bool fy = bone->scaleY < 0.0f;
    const BoneFlipEntry own(parentFlip.flipX != fx, parentFlip.flipY != fy);
    auto it = std::find_if(boneFlipTable_.begin(), boneFlipTable_.end(), [b = bone](const auto& e) { return e.first == b; });
    if (it == boneFlipTable_.end()) boneFlipTable_.emplace_back(bone, own);
    else it->second = own;

    if (isStart && bone->parent()) PlaceInBoneFrame(*parentFrame, *bone->parent(), true);
    helper->SetPositionAndRotation(parentFrame->Position(), parentFrame->Rotation());
    helper->SetLocalScale(parentFrame->LossyScale());
    const Vector3 p = helper->InverseTransformPoint(proxy->Position());
    const Vector3 d = helper->InverseTransformDirection(proxy->Right());
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    float y = p.y;
    if (parentFlip.flipX != parentFlip.flipY) {
      y = -p.y;
      angle = -angle;
    }
    if (fx) angle += 180.0f;
    bone->x += (p.x - bone->x) * m;
    bone->y += (y - bone->y) * m;
    bone->rotation += (angle - bone->rotation) * m;
  }
}

engine::Routine FreeSkeletonRagdoll2D::WaitUntilStopped() {
  while (velocity.Magnitude() > 0.0f) co_await engine::NextFrame{};
  for (auto& joint : bottomJoints_)
    if (joint) joint->canWork = false;
}

void FreeSkeletonRagdoll2D::Remove() {
  isActive_ = false;
  for (auto& [bone, proxy] : boneTable_)
    if (proxy) engine::Object::Destroy(proxy->gameObject());
  if (ragdollRoot_) engine::Object::Destroy(ragdollRoot_->gameObject());
  boneTable_.clear();
  if (auto* component = targetSkeletonComponent_.Get()) component->UpdateWorld.Remove(updateWorldId_);
  updateWorldId_ = 0;
  joints_.clear();
}

void FreeSkeletonRagdoll2D::OnDestroy() {
  if (auto* component = targetSkeletonComponent_.Get()) component->UpdateWorld.Remove(updateWorldId_);
}

void FreeSkeletonRagdoll2D::SetSkeletonPosition(const Vector3& worldPosition) {
  if (!isActive_) {
    engine::Log::Warning("Can't call SetSkeletonPosition while Ragdoll is not active!");
    return;
  }
  const Vector3 o = transform()->Position();
  transform()->SetPosition(worldPosition);
  for (auto& [bone, proxy] : boneTable_)
    if (proxy) proxy->SetPosition(proxy->Position() - (worldPosition - o));
  UpdateSpineSkeleton(*targetSkeletonComponent_);
  if (engine::Skeleton* sk = skeleton()) sk->UpdateWorldTransform();
}

engine::RoutineHandle FreeSkeletonRagdoll2D::SmoothMix(float target, float duration) {
  return StartCoroutine(SmoothMixCoroutine(target, duration));
}

engine::Routine FreeSkeletonRagdoll2D::SmoothMixCoroutine(float target, float duration) {
  const float t0 = engine::Time::TimeSinceStart();
  const float m0 = mix;
  while (mix > 0.0f) {
    if (engine::Skeleton* sk = skeleton()) sk->SetBonesToSetupPose();
    const float t = duration > 0.0f ? engine::Mathf::Clamp01((engine::Time::TimeSinceStart() - t0) / duration) : 1.0f;
    const float s = 3.0f * t * t - 2.0f * t * t * t;
    mix = target * s + m0 * (1.0f - s);
    // A mix toward a positive target would run forever, resetting the pose each frame: it ends
    // once the blend is complete.
    if (t >= 1.0f && target > 0.0f) co_return;
    co_await engine::NextFrame{};
  }
}
