/*
 * Hashes parameter names and finds clips by a linear scan in list order.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/animator.h"

namespace engine {

int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

// The pointer goes into animationClips, so a reallocation of that vector invalidates it.
AnimationClip* AnimatorController::FindClip(std::string_view name) {
  for (AnimationClip& clip : animationClips)
    if (clip.name == name) return &clip;
  return nullptr;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  return const_cast<AnimatorController*>(this)->FindClip(name);
}

}  // namespace engine
