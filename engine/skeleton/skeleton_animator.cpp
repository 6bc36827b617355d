#include "engine/skeleton/skeleton_animator.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace engine {

Animator* SkeletonAnimator::animator() const { return gameObject()->GetComponent<Animator>(); }

void SkeletonAnimator::ApplyAnimation() {
  Animator* a = animator();
  Skeleton* s = skeleton();
  if (!a || !s || !a->runtimeAnimatorController() || !ShouldUpdateAnimation()) return;
  ResetPoseForAnimation();
  const SkeletonData& data = s->data();
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    const float weight = layer == 0 ? 1.0f : a->GetLayerWeight(layer);
    if (weight <= 0.0f) continue;
    auto play = [&](const std::string& clip, float time, bool loop, float alpha) {
      if (const Animation* animation = clip.empty() ? nullptr : data.FindAnimation(clip))
        animation->Apply(*s, time, time, loop, nullptr, alpha);
    };
    const AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(layer);
    play(a->GetCurrentClipName(layer), a->GetCurrentStateTime(layer), current.loop, weight);
    if (a->IsInTransition(layer)) {
      const AnimatorStateInfo next = a->GetNextAnimatorStateInfo(layer);
      play(a->GetNextClipName(layer), a->GetNextStateTime(layer), next.loop, weight * a->GetTransitionProgress(layer));
    }
  }
}

}  // namespace engine
