/*
 * Runs a doll's dangling limb as a set of named coroutines around one IK constraint. StartRoutine
 * finds the bones and records the target's rest position, Apply builds two proxies and fades the
 * IK in, and WaitUntilStopped removes them, fades it out and restores the target. Remove always
 * leads toward a mix of zero, while Update cuts everything short when the doll sleeps. The fade
 * has its own handle, so at most one started through RestartMix runs at a time.
 */
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"

#include <algorithm>
#include <cmath>

#include "dolls/animator_deployer.h"
#include "dolls/deployers_generator.h"
#include "effects/animator/animator_hash_ids.h"
#include "effects/ragdoll/free_bones_joint_2d.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

using engine::Bone;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kTag = "FreeSkeletonsRagdollNpc2D";
// The coroutines are started and stopped under these names, so both sides must use the same
// constant.
constexpr const char* kApply = "Apply";
constexpr const char* kWaitUntilStopped = "WaitUntilStopped";
constexpr const char* kMixChangeGradually = "MixChangeGradually";
// The expression index of "mouthEnumInt" that shows the doll asleep.
constexpr int kSleepingExpression = 7;

}  // namespace

Transform* FreeSkeletonsRagdollNpc2D::parentSpaceHelper() {
  static engine::Ref<Transform> helper;
  return HelperIn(helper);
}

Transform* FreeSkeletonsRagdollNpc2D::pivot() const { return transform()->Find(kPivotName); }

AnimatorDeployer* FreeSkeletonsRagdollNpc2D::animatorDeployer() const {
  const DeployersGenerator* generator = deployersGenerator_.Get();
  return generator ? generator->animatorDeployer() : nullptr;
}

void FreeSkeletonsRagdollNpc2D::Start() { StartCoroutine(StartRoutine()); }

engine::Routine FreeSkeletonsRagdollNpc2D::StartRoutine() {
  skeletonRenderer_ = GetComponent<engine::SkeletonRenderer>();
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  // An invalid renderer has no usable skeleton yet, so this run ends and the callback starts the
  // routine afresh, provided the component is still enabled by then.
  if (renderer && !renderer->valid()) {
    renderer->CallOnceWhenValid(this, [this] {
      if (IsActiveAndEnabled()) StartCoroutine(StartRoutine());
    });
    co_return;
  }
  deployersGenerator_ = GetComponent<DeployersGenerator>();
  animator_ = GetComponent<engine::Animator>();
  parentSpaceHelper();
  if (!renderer) {
    engine::Log::Error(
        "FreeSkeletonsRagdollNpc2D: the attached skeleton component does not offer the animation interface; this "
        "component is not compatible with it");
    co_return;
  }
  targetSkeletonComponent_ = renderer;
  engine::Skeleton* sk = renderer->skeleton();
  // One name serves for both the constraint and its target bone, so the skeleton must use it for
  // both.
  ikConstraint_ = sk->FindIkConstraint(ikBoneName);
  ikBone_ = sk->FindBone(ikBoneName);
  startBone_ = sk->FindBone(startingBoneName);
  if (!ikConstraint_ || !ikBone_ || !startBone_) {
    engine::Log::Error(std::string(kTag) + ": the skeleton lacks the bone \"" + startingBoneName +
                       "\" or the IK target and constraint \"" + ikBoneName + "\"; the ragdoll stays inactive");
    co_return;
  }
  // Taken before any ragdoll moves the target; PutIkBoneBack restores exactly this position.
  startPos_ = {ikBone_->x, ikBone_->y};
  if (applyOnStart) {
    co_await engine::NextFrame{};
    StartApply(true);
  } else {
    // Without applyOnStart setup is complete here; otherwise Apply sets the flag at its end, and
    // the sleep check in Update stays off until then.
    isInit_ = true;
  }
}

void FreeSkeletonsRagdollNpc2D::Update() {
  const engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  if (!renderer || !renderer->valid()) return;
  TrackMotion(Vector3::Zero());
  const AnimatorDeployer* deployer = animatorDeployer();
  if (!isInit_ || !deployer || !deployer->isSleeping()) return;
  // A sleeping doll hangs nothing: every frame while it sleeps.
  StopAllCoroutines();
  // Remove starts a fade-out, so the mix is set to zero after it; the fade then finds itself at
  // its end value and finishes.
  Remove();
  SetIkMix(0.0f);
  PutIkBoneBack();
}

engine::RoutineHandle FreeSkeletonsRagdollNpc2D::StartApply(bool isWaitingDrag) {
  return StartCoroutine(Apply(isWaitingDrag), kApply);
}

engine::RoutineHandle FreeSkeletonsRagdollNpc2D::StartWaitUntilStopped() {
  return StartCoroutine(WaitUntilStopped(), kWaitUntilStopped);
}

void FreeSkeletonsRagdollNpc2D::StopApply() { StopCoroutines(kApply); }

void FreeSkeletonsRagdollNpc2D::StopApplyAndWait() {
  StopCoroutines(kWaitUntilStopped);
  StopCoroutines(kApply);
}

// Two fades with different end values would pull the mix both ways, so the running one is stopped
// first.
void FreeSkeletonsRagdollNpc2D::RestartMix(float endValue) {
  if (mixCor_.IsRunning()) StopCoroutine(mixCor_);
  mixCor_ = StartCoroutine(MixChangeGradually(endValue, 0.2f), kMixChangeGradually);
}

void FreeSkeletonsRagdollNpc2D::SetIkMix(float value) {
  if (engine::IkConstraint* ik = ikConstraint_.Get()) ik->mix = value;
}

void FreeSkeletonsRagdollNpc2D::PutIkBoneBack() {
  if (Bone* bone = ikBone_.Get()) {
    bone->x = startPos_.x;
    bone->y = startPos_.y;
  }
}

// Without an animator the doll never counts as resting.
bool FreeSkeletonsRagdollNpc2D::IsResting() const {
  const engine::Animator* animator = animator_.Get();
  if (!animator) return false;
  const AnimatorHashIDs* ids = AnimatorHashIDs::instance();
  return animator->GetInteger(ids->mouthInt) == kSleepingExpression || animator->GetBool(ids->sittingBool);
}

// The wait ends only with the tilt within 0.01 degrees above upright and the drag state playing on
// layer 0; without an animator it goes on until stopped. The bones and the pivot are looked up
// after it, so the checks hold for the moment of building.
engine::Routine FreeSkeletonsRagdollNpc2D::Apply(bool isWaitingDrag) {
  while (isWaitingDrag) {
    // The doll's tilt read in [0, 360): a doll tilted by -0.005 degrees reads 359.995 and waits.
    const Transform* doll = transform()->Parent();
    float tilt = doll ? std::fmod(doll->LocalEulerAngles().z, 360.0f) : 0.0f;
    if (tilt < 0.0f) tilt += 360.0f;
    const engine::Animator* animator = animator_.Get();
    if (tilt <= 0.01f && animator && animator->GetCurrentAnimatorStateInfo(0).IsName("aniDrag")) break;
    co_await engine::NextFrame{};
  }
  engine::Skeleton* sk = skeleton();
  Transform* pivotTF = pivot();
  Bone* start = sk ? sk->FindBone(startingBoneName) : nullptr;
  Bone* ik = ikBone_.Get();
  if (!sk || !pivotTF || !start || !ik || !ikConstraint_) {
    engine::Log::Error(std::string(kTag) + ": cannot apply the ragdoll without the skeleton, the bones \"" +
                       startingBoneName + "\" and \"" + ikBoneName + "\", its IK and the child \"" + kPivotName + "\"");
    co_return;
  }
  RemoveEarlierSet();
  isActive_ = true;
  mix = 1.0f;
  // Placed after RemoveEarlierSet, this replaces any fade-out still running, which would otherwise
  // draw the mix back to zero.
  RestartMix(1.0f);
  startingBone_ = start;
  Transform* parent = CreateBoneProxies(start, pivotTF);
  parent_ = parent;
  const Vector3 local = parent->LocalPosition();
  // The start proxy is shifted before the target's proxy is made under it; shifting it later would
  // carry the child along.
  parent->SetLocalPosition({kStartProxyX, local.y, local.z});
  CreateBoneProxies(ik, parent);

  AddPivotJoints<FreeBonesJointNpc2D>(this, pivotTF);
  HookCopy();
  isInit_ = true;
}

Transform* FreeSkeletonsRagdollNpc2D::CreateBoneProxies(Bone* bone, Transform* parent) {
  return IsNew(bone, kTag) ? CreateBoneProxy(bone, parent) : nullptr;
}

void FreeSkeletonsRagdollNpc2D::UpdateSpineSkeleton(engine::SkeletonRenderer&) { CopyFromPivot(pivot()); }

// Covers a share dt / dur of the remaining gap each frame, so `dur` sets the pace and not the
// total time. From 0 to 1 with dur 0.2 and frames of 0.02 s the mix goes 0.1, 0.19, 0.271 and
// comes within 0.01 after 44 steps, then snaps to the end value. A frame as long as `dur` gets
// there in one step.
engine::Routine FreeSkeletonsRagdollNpc2D::MixChangeGradually(float endValue, float dur) {
  while (engine::IkConstraint* ik = ikConstraint_.Get()) {
    const float m = ik->mix;
    if (std::abs(m - endValue) <= 0.01f) {
      ik->mix = endValue;
      co_return;
    }
    ik->mix = m + (endValue - m) * engine::Mathf::Clamp01(engine::Time::DeltaTime() / dur);
    co_await engine::NextFrame{};
  }
}

void FreeSkeletonsRagdollNpc2D::Remove() {
  // The fade is a coroutine and is started only on an enabled component; otherwise the mix stays
  // as it is until a caller sets it.
  if (IsActiveAndEnabled()) RestartMix(0.0f);
  isActive_ = false;
  DestroyProxies();
  UnhookCopy();
}

engine::Routine FreeSkeletonsRagdollNpc2D::WaitUntilStopped() {
  const Sandbox::SandboxSlot* slot = GetComponent<Sandbox::SandboxSlot>();
  const Sandbox::SandboxObject* doll = slot ? slot->sandboxObject() : nullptr;
  // Follows this part's slot to its doll, then the slot the doll sits in to that slot's owner; a
  // gap anywhere in the chain means not held.
  auto heldByGiver = [doll] {
    const Sandbox::SandboxSlot* belong = doll ? doll->belongSlot() : nullptr;
    const Sandbox::SandboxObject* owner = belong ? belong->sandboxObject() : nullptr;
    return owner && owner->configs().drag.isGiver;
  };
  while (velocity.Magnitude() > 0.2f && !IsResting() && !heldByGiver()) co_await engine::NextFrame{};
  // Remove starts the fade that the next loop waits on. From a mix of 1 with frames of 0.02 s it
  // drops to about 0.098 after 22 steps, which ends the wait; a resting doll skips it.
  Remove();
  while (ikConstraint_ && ikConstraint_->mix > 0.1f && !IsResting()) co_await engine::NextFrame{};
  SetIkMix(0.0f);
  if (IsResting())
    if (Bone* start = startBone_.Get()) start->SetToSetupPose();
  // The target jumps back only once the mix is zero, so the limb does not follow the jump.
  PutIkBoneBack();
}

// The routines stop first, or a waiting Apply could build the ragdoll again after the reset. The
// mix is zeroed after Remove to cut its fade short, and the start bone returns to its setup pose
// whether or not the doll rests.
void FreeSkeletonsRagdollNpc2D::ResetRagdollState() {
  StopApplyAndWait();
  Remove();
  SetIkMix(0.0f);
  if (Bone* start = startBone_.Get()) start->SetToSetupPose();
  PutIkBoneBack();
}
