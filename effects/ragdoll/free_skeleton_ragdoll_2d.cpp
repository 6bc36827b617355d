/*
 * Start wires the drag callbacks and, once the skeleton is valid, may call Apply, which builds the
 * proxy tree, gives the proxies their joints and hooks the copy. From then on Update measures the
 * motion that the joints trail, and UpdateSpineSkeleton writes the proxies back into the bones.
 * Releasing the pointer starts a wait that switches the bottom joints off at rest; a new drag
 * cancels it and switches them on again. The `isActive_` flag set by Apply and cleared by Remove
 * gates both callbacks.
 */
#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"

#include <algorithm>

#include "effects/ragdoll/drag_triggers.h"
#include "effects/ragdoll/free_bone_joint_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"

using engine::Bone;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kTag = "FreeSkeletonRagdoll2D";

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Transform* FreeSkeletonRagdoll2D::parentSpaceHelper() {
  static engine::Ref<Transform> helper;
  return HelperIn(helper);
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
    // Apply looks bones up by name, so applyOnStart is honoured only in this callback, when the
    // skeleton is ready.
    component->CallOnceWhenValid(this, [this, component] {
      targetSkeletonComponent_ = component;
      if (applyOnStart) Apply();
    });
  }
  GetOrAddComponent<BeginDragTrigger>()->onBeginDrag.Add([this](engine::PointerEventData&) {
    if (!isActive_) return;
    // A wait left over from the last release would otherwise switch the bottom joints off in the
    // middle of this drag.
    if (waitCor_.IsRunning()) StopCoroutine(waitCor_);
    for (auto& joint : bottomJoints_)
      if (joint) joint->canWork = true;
  });
  GetOrAddComponent<Sandbox::SandboxDragTrigger>()->onPointerUp.Add([this](engine::PointerEventData&) {
    if (isActive_) waitCor_ = StartCoroutine(WaitUntilStopped(), "WaitUntilStopped");
  });
}

// Takes how far the world transform moved since the last frame and hands it to TrackMotion, so
// scrolling does not count as the object's own motion. Without a world the offset is zero.
void FreeSkeletonRagdoll2D::Update() {
  if (Transform* scroll = scrollTF_.Get()) {
    scrollOffset_ = scroll->Position() - scrollLastPos_;
    scrollLastPos_ = scroll->Position();
  } else {
    scrollOffset_ = Vector3::Zero();
  }
  TrackMotion(scrollOffset_);
}

// Looks for a SandboxObject on the direct parent only; without a parent or that component the
// answer is false.
bool FreeSkeletonRagdoll2D::isHolded() const {
  Transform* parent = transform()->Parent();
  const Sandbox::SandboxObject* object = parent ? parent->gameObject()->GetComponent<Sandbox::SandboxObject>() : nullptr;
  return object && Sandbox::SandboxObjectExtensions::CheckIsBelongToTargetObj(object, "Adult");
}

// Both lookups come before any change, so a failed call leaves the state as it was. All proxies
// exist before the first joint is added, which lets each joint find its parent's proxy whatever
// the table's order.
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
    Transform* parentSide = bone == startingBone_ ? CreateRagdollRoot(proxy) : ProxyOf(bone->parent());
    // A stop bone keeps its proxy and is still copied, but gets no joint; bones below it still get
    // theirs. The check follows CreateRagdollRoot, so the root is made even when the start bone is
    // a stop bone.
    if (Contains(stopBoneNames, bone->data().name)) continue;
    auto* joint = proxy->gameObject()->AddComponent<FreeBoneJoint2D>();
    joint->ragdoll = this;
    joint->connectedBody = parentSide;
    // The anchor is the proxy's own position seen from its parent side, which keeps the pair at
    // its present distance.
    joint->connectedAnchor = parentSide->InverseTransformPoint(proxy->Position());
    joint->autoConfigureConnectedAnchor = false;
    joints_.push_back(joint);
    if (Contains(bottomBoneNames, proxy->gameObject()->Name())) bottomJoints_.push_back(joint);
    // The range is symmetric: a rotationLimit of 20 gives -20 to 20 around the start direction.
    joint->limits = {-rotationLimit, rotationLimit};
    joint->useLimits = true;
  }

  DestroyBoneOverrides();
  // A mix of zero takes a constraint's influence away, so it does not pull the copied bones out of
  // the ragdoll's pose.
  if (disableIK)
    for (const auto& ik : sk->ikConstraints()) ik->mix = 0.0f;
  if (disableOtherConstraints) {
    for (const auto& t : sk->transformConstraints())
      t->mixRotate = t->mixX = t->mixY = t->mixScaleX = t->mixScaleY = t->mixShearY = 0.0f;
    for (const auto& p : sk->pathConstraints()) p->mixRotate = p->mixX = p->mixY = 0.0f;
  }
  HookCopy();
}

void FreeSkeletonRagdoll2D::RecursivelyCreateBoneProxies(Bone* bone, Transform* parent) {
  // A second bone of a name already there would make the copy and the content's lookups
  // ambiguous: it and the bones below it get no proxy.
  if (!IsNew(bone, kTag)) return;
  Transform* t = CreateBoneProxy(bone, parent);
  for (Bone* child : bone->children()) RecursivelyCreateBoneProxies(child, t);
}

// A bone without an entry counts as unflipped on both axes.
FreeSkeletonRagdoll2D::BoneFlipEntry FreeSkeletonRagdoll2D::FlipOf(const Bone* bone) const {
  for (const auto& [b, entry] : boneFlipTable_)
    if (b == bone) return entry;
  return {};
}

void FreeSkeletonRagdoll2D::UpdateSpineSkeleton(engine::SkeletonRenderer&) {
  BoneFlipEntry rootFlip;
  GetStartBoneParentFlipState(rootFlip.flipX, rootFlip.flipY);
  for (auto& [bone, proxyRef] : boneTable_) {
    Transform* proxy = proxyRef.Get();
    if (!proxy) continue;
    const bool isStart = bone == startingBone_;
    Transform* parentFrame = isStart ? ragdollRoot_.Get() : ProxyOf(bone->parent());
    if (!parentFrame) continue;
    const BoneFlipEntry parentFlip = isStart ? rootFlip : FlipOf(bone->parent());
    // A negative scale toggles the flip inherited from the parent: under a flipped parent, scaleX
    // -1 gives true != true, so the bone is unflipped again, while scaleX 1 stays flipped. The
    // result is stored for the children, which read it through FlipOf; CopyBone gets the parent's
    // flip, not this one.
    const BoneFlipEntry own(parentFlip.flipX != (bone->scaleX < 0.0f), parentFlip.flipY != (bone->scaleY < 0.0f));
    auto it = std::find_if(boneFlipTable_.begin(), boneFlipTable_.end(), [b = bone](const auto& e) { return e.first == b; });
    if (it == boneFlipTable_.end()) boneFlipTable_.emplace_back(bone, own);
    else it->second = own;
    // The root must follow the start bone's parent before CopyBone measures the start proxy
    // against it.
    if (isStart && bone->parent()) PlaceInBoneFrame(*parentFrame, *bone->parent(), true);
    CopyBone(*bone, *proxy, *parentFrame, parentFlip);
  }
}

// Ends on a frame whose velocity is exactly zero, then pauses only the bottom joints; the other
// joints and the bone copy go on.
engine::Routine FreeSkeletonRagdoll2D::WaitUntilStopped() {
  while (velocity.Magnitude() > 0.0f) co_await engine::NextFrame{};
  for (auto& joint : bottomJoints_)
    if (joint) joint->canWork = false;
}

// Clearing the flag first turns the drag callbacks into no-ops while the proxies and the hook go
// away.
void FreeSkeletonRagdoll2D::Remove() {
  isActive_ = false;
  DestroyProxies();
  UnhookCopy();
  joints_.clear();
}
