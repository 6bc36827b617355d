/*
 * Makes the skeleton components known to the ComponentRegistry, each under a fixed name, and can
 * be called more than once.
 */
#include "engine/skeleton/skeleton_components.h"

#include "engine/core/component_registry.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_animator.h"
#include "engine/skeleton/skeleton_render_separator.h"
#include "engine/skeleton/skeleton_utility_bone.h"

namespace engine {

namespace {
// T can't be deduced from the name, so each call spells out both and they must be kept in step.
template <class T>
void RegisterOnce(const char* name) {
  // Asking Find first keeps an earlier registration of the name.
  if (!ComponentRegistry::Find(name)) ComponentRegistry::Register<T>(name);
}
}  // namespace

void RegisterSkeletonComponents() {
  RegisterOnce<SkeletonRenderer>("SkeletonRenderer");
  RegisterOnce<SkeletonAnimation>("SkeletonAnimation");
  RegisterOnce<SkeletonAnimator>("SkeletonAnimator");
  RegisterOnce<SkeletonRenderSeparator>("SkeletonRenderSeparator");
  RegisterOnce<SkeletonPartsRenderer>("SkeletonPartsRenderer");
  RegisterOnce<BoneFollower>("BoneFollower");
  RegisterOnce<SkeletonUtilityBone>("SkeletonUtilityBone");
}

}  // namespace engine
