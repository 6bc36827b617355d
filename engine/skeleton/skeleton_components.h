#pragma once
// Registers the skeletal runtime's components by their content names: "SkeletonRenderer",
// "SkeletonAnimation", "SkeletonAnimator", "SkeletonRenderSeparator", "SkeletonPartsRenderer".
// Names already registered are left as they are.

namespace engine {

void RegisterSkeletonComponents();

}  // namespace engine
