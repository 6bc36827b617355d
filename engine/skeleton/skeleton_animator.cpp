#include "engine/skeleton/skeleton_animator.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace engine {

Animator* SkeletonAnimator::animator() const {
  if (!animator_) animator_ = gameObject()->GetComponent<Animator>();
  return animator_.Get();
}

void SkeletonAnimator::OnInitialized() { layers_.clear(); }

const Animation* SkeletonAnimator::AnimationOf(StateAnimation& cached, const Animator& a, int layer, bool next,
                                               const AnimatorStateInfo& state, const SkeletonData& data) const {
  const ObjectHandle controller = a.runtimeAnimatorController()->Handle();
  if (cached.found && cached.controller == controller && cached.stateHash == state.fullPathHash &&
      cached.stateLength == state.length && cached.data == &data && cached.animationCount == data.animations.size())
    return cached.animation;
  const std::string clip = next ? a.GetNextClipName(layer) : a.GetCurrentClipName(layer);
  cached.found = true;
  cached.controller = controller;
  cached.stateHash = state.fullPathHash;
  cached.stateLength = state.length;
  cached.data = &data;
  cached.animationCount = data.animations.size();
  cached.animation = clip.empty() ? nullptr : data.FindAnimation(clip);
  return cached.animation;
}

void SkeletonAnimator::ApplyAnimation() {
  Animator* a = animator();
  Skeleton* s = skeleton();
  if (!a || !s || !a->runtimeAnimatorController() || !ShouldUpdateAnimation()) return;
  ResetPoseForAnimation();
  const SkeletonData& data = s->data();
  if (layers_.size() < static_cast<size_t>(a->layerCount())) layers_.resize(static_cast<size_t>(a->layerCount()));
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    const float weight = layer == 0 ? 1.0f : a->GetLayerWeight(layer);
    if (weight <= 0.0f) continue;
    LayerAnimations& cached = layers_[static_cast<size_t>(layer)];
    const AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(layer);
    if (const Animation* animation = AnimationOf(cached.current, *a, layer, false, current, data)) {
      const float time = a->GetCurrentStateTime(layer);
      animation->Apply(*s, time, time, current.loop, nullptr, weight);
    }
    if (a->IsInTransition(layer)) {
      const AnimatorStateInfo next = a->GetNextAnimatorStateInfo(layer);
      if (const Animation* animation = AnimationOf(cached.next, *a, layer, true, next, data)) {
        const float time = a->GetNextStateTime(layer);
        animation->Apply(*s, time, time, next.loop, nullptr, weight * a->GetTransitionProgress(layer));
      }
    }
  }
}

}  // namespace engine
