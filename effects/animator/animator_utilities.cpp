/*
 * Both queries scan the controller's clip list from the start on each call and look at clip names,
 * not state names.
 */
#include "effects/animator/animator_utilities.h"

#include "engine/anim/animator.h"

int AnimatorUtilities::GetStateNameCount(const engine::Animator* animator, int, std::string_view stateName) {
  const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
  if (!controller) return 0;
  int count = 0;
  // An empty stateName is found in every name and so counts all clips; "aniShow00" would also
  // count a clip named "aniShow0010".
  for (const engine::AnimationClip& clip : controller->animationClips)
    if (clip.name.find(stateName) != std::string::npos) ++count;
  return count;
}

float AnimatorUtilities::GetLengthByName(const engine::Animator* animator, std::string_view name) {
  const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
  if (!controller) return 0.0f;
  for (const engine::AnimationClip& clip : controller->animationClips)
    if (clip.name == name) return clip.length;
  return 0.0f;
}
