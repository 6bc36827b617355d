/*
 * Adapts the picker's animation interface to the skeletal runtime by looking up the skeleton on
 * its own object and forwarding the call.
 */
#include "scene/sandbox_skeleton_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Sandbox {

// Looked up on each call and not cached, so a missing skeleton logs an error every time.
engine::SkeletonAnimation* SandboxSkeletonAnimation::Skeleton() const {
  auto* skeleton = gameObject()->GetComponent<engine::SkeletonAnimation>();
  if (!skeleton) engine::Log::Error("SandboxSkeletonAnimation", "no skeleton on " + gameObject()->Name());
  return skeleton;
}

void SandboxSkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(track, name, loop);
}

void SandboxSkeletonAnimation::SetEmptyAnimations() {
  if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetEmptyAnimations(0.0f);
}

}  // namespace Sandbox
