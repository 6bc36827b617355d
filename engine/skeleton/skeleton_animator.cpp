/*
 * Poses the skeleton each frame from the state of the object's Animator, with no playback time of
 * its own. ApplyAnimation starts from the reset pose and goes through the animator's layers in
 * order, so a later layer is laid over an earlier one. For each state it first tries ApplyBlend,
 * and only when the state has no blend weights does it look up a single animation through
 * AnimationOf. Those lookups are kept per layer in layers_, which is emptied whenever the skeleton
 * is initialised.
 */
#include "engine/skeleton/skeleton_animator.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace engine {

// The component is looked up on first use and kept in a mutable Ref. While none is found, the next
// call looks again.
Animator* SkeletonAnimator::animator() const {
  if (!animator_) animator_ = gameObject()->GetComponent<Animator>();
  return animator_.Get();
}

// The cached entries point at animations of the previous skeleton data, so they must not outlive
// it.
void SkeletonAnimator::OnInitialized() { layers_.clear(); }

const Animation* SkeletonAnimator::AnimationOf(StateAnimation& cached, const Animator& a, int layer, bool next,
                                               const AnimatorStateInfo& state, const SkeletonData& data) const {
  const ObjectHandle controller = a.runtimeAnimatorController()->Handle();
  // A hit needs every part of the key to match. A clip that names no animation is cached too, as
  // nullptr with found set, so the name search isn't repeated each frame.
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

bool SkeletonAnimator::ApplyBlend(const std::vector<AnimatorBlendWeight>& weights, float normalizedTime, bool loop,
                                  float alpha) {
  if (weights.empty()) return false;
  Skeleton* s = skeleton();
  // Each motion goes over what the ones before it left, by its share of the weight so far: the
  // end pose is the pose below times (1 - alpha) plus alpha times the weighted motions.
  float sofar = 0.0f;
  for (const AnimatorBlendWeight& w : weights) {
    sofar += w.weight;
    const Animation* animation = s->data().FindAnimation(w.clip);
    // With alpha 1 and weights 0.25 and 0.75 the shares are 1 and 0.75: the second motion leaves
    // 0.25 of the first. With alpha 0.5 and weights 0.5 and 0.5 they are 1/3 and 1/4, which leaves
    // half of the pose below.
    const float share = alpha * w.weight / (1.0f - alpha + alpha * sofar);
    // Written as !(share > 0) so that NaN is skipped as well: a first weight of 0 at alpha 1 gives
    // 0 / 0. A missing animation still counts in sofar, so its part stays with the pose below.
    if (!animation || !(share > 0.0f)) continue;
    const float time = normalizedTime * animation->duration;
    animation->Apply(*s, time, time, loop, nullptr, share);
  }
  return true;
}

void SkeletonAnimator::ApplyAnimation() {
  Animator* a = animator();
  Skeleton* s = skeleton();
  if (!a || !s || !a->runtimeAnimatorController() || !ShouldUpdateAnimation()) return;
  ResetPoseForAnimation();
  const SkeletonData& data = s->data();
  if (layers_.size() < static_cast<size_t>(a->layerCount())) layers_.resize(static_cast<size_t>(a->layerCount()));
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    // The base layer counts in full, whatever weight the animator reports for it.
    const float weight = layer == 0 ? 1.0f : a->GetLayerWeight(layer);
    if (weight <= 0.0f) continue;
    LayerAnimations& cached = layers_[static_cast<size_t>(layer)];
    const AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(layer);
    const float currentTime = a->GetCurrentStateTime(layer);
    if (!ApplyBlend(a->GetCurrentBlendWeights(layer), currentTime, current.loop, weight)) {
      if (const Animation* animation = AnimationOf(cached.current, *a, layer, false, current, data))
        animation->Apply(*s, currentTime, currentTime, current.loop, nullptr, weight);
    }
    if (a->IsInTransition(layer)) {
      const AnimatorStateInfo next = a->GetNextAnimatorStateInfo(layer);
      const float nextTime = a->GetNextStateTime(layer);
      // The next state goes over the current one, so a progress of 0.25 at weight 1 leaves 0.75 of
      // the current pose.
      const float mix = weight * a->GetTransitionProgress(layer);
      if (!ApplyBlend(a->GetNextBlendWeights(layer), nextTime, next.loop, mix)) {
        if (const Animation* animation = AnimationOf(cached.next, *a, layer, true, next, data))
          animation->Apply(*s, nextTime, nextTime, next.loop, nullptr, mix);
      }
    }
  }
}

}  // namespace engine
