/*
 * Builds a flat ragdoll for the length of a drag: one start proxy under the pivot and the named
 * child bones side by side under it. Start registers the drag callbacks, the begin callback calls
 * Apply, and the end callback starts a wait that ends in Remove. In between, Update feeds the
 * velocity that both the joints and that wait read, while each skeleton update copies the pose
 * from the pivot.
 */
#include "effects/ragdoll/free_skeletons_ragdoll_2d.h"

#include <algorithm>

#include "effects/ragdoll/drag_triggers.h"
#include "effects/ragdoll/free_bones_joint_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_renderer.h"

using engine::Bone;
using engine::Transform;

namespace {

constexpr const char* kTag = "FreeSkeletonsRagdoll2D";

}  // namespace

Transform* FreeSkeletonsRagdoll2D::parentSpaceHelper() {
  static engine::Ref<Transform> helper;
  return HelperIn(helper);
}

Transform* FreeSkeletonsRagdoll2D::pivot() const { return transform()->Find(kPivotName); }

void FreeSkeletonsRagdoll2D::Start() { StartCoroutine(StartRoutine()); }

engine::Routine FreeSkeletonsRagdoll2D::StartRoutine() {
  parentSpaceHelper();
  targetSkeletonComponent_ = GetComponent<engine::SkeletonRenderer>();
  if (!targetSkeletonComponent_) {
    engine::Log::Error(
        "FreeSkeletonsRagdoll2D: the attached skeleton component does not offer the animation interface; this "
        "component is not compatible with it");
    co_return;
  }
  // Apply runs one frame later, and the drag callbacks are added only after it, so no drag can
  // call Apply before then.
  if (applyOnStart) {
    co_await engine::NextFrame{};
    Apply();
  }
  GetOrAddComponent<BeginDragTrigger>()->onBeginDrag.Add([this](engine::PointerEventData&) {
    if (isActive_) return;
    if (waitCor_.IsRunning()) StopCoroutine(waitCor_);
    Apply();
  });
  GetOrAddComponent<EndDragTrigger>()->onEndDrag.Add([this](engine::PointerEventData&) {
    if (isActive_) waitCor_ = StartCoroutine(WaitUntilStopped(), "WaitUntilStopped");
  });
}

// A zero offset means nothing is subtracted from the object's motion.
void FreeSkeletonsRagdoll2D::Update() { TrackMotion(engine::Vector3::Zero()); }

Transform* FreeSkeletonsRagdoll2D::CreateBoneProxies(Bone* bone, Transform* parent) {
  return IsNew(bone, kTag) ? CreateBoneProxy(bone, parent) : nullptr;
}

// Everything needed is checked before the earlier set is removed, so a failed call leaves a
// running ragdoll untouched. Only the first missing item is logged, and the `missing.empty()`
// tests also keep a null skeleton from being used in the loop.
void FreeSkeletonsRagdoll2D::Apply() {
  engine::Skeleton* sk = skeleton();
  Transform* pivotTF = pivot();
  Bone* start = sk ? sk->FindBone(startingBoneName) : nullptr;
  std::string missing = !sk ? "the skeleton" : !pivotTF ? std::string("the child \"") + kPivotName + "\"" : "";
  if (missing.empty() && !start) missing = "the bone \"" + startingBoneName + "\"";
  for (const std::string& name : childBoneNames)
    if (missing.empty() && !sk->FindBone(name)) missing = "the bone \"" + name + "\"";
  if (!missing.empty()) {
    engine::Log::Error(std::string(kTag) + ": cannot apply the ragdoll without " + missing);
    return;
  }
  RemoveEarlierSet();
  isActive_ = true;
  mix = 1.0f;
  startingBone_ = start;
  Transform* s = CreateBoneProxies(start, pivotTF);
  // The child proxies all hang from the start proxy, whatever the bones' own hierarchy. A name
  // listed twice gets one proxy, since the second call finds the bone in the table.
  for (const std::string& name : childBoneNames) CreateBoneProxies(sk->FindBone(name), s);

  AddPivotJoints<FreeBonesJoint2D>(this, pivotTF);
  DestroyBoneOverrides();
  HookCopy();
}

void FreeSkeletonsRagdoll2D::UpdateSpineSkeleton(engine::SkeletonRenderer&) { CopyFromPivot(pivot()); }

// Compares with exactly zero, so the slightest movement after the drag keeps the ragdoll alive for
// another frame.
engine::Routine FreeSkeletonsRagdoll2D::WaitUntilStopped() {
  while (velocity.Magnitude() > 0.0f) co_await engine::NextFrame{};
  Remove();
}

// Drops the flag so that the next drag can build a fresh set through Apply.
void FreeSkeletonsRagdoll2D::Remove() {
  isActive_ = false;
  DestroyProxies();
  UnhookCopy();
}
