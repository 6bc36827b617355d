#pragma once
// A skeleton renderer driven by the Animator on its object: animator layer i drives skeleton track
// i, the state's clip name is the animation name (a clip no animation has keys nothing), the
// state's time is the animation's time, and a cross-fade mixes the two animations by its progress.
// Layers apply in order, each weighted by its layer weight. A blend state poses each of its clips'
// animations at the state's normalised time, mixed by the clips' weights.

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

class Animator;
class Animation;
struct AnimatorBlendWeight;
struct AnimatorStateInfo;

class SkeletonAnimator : public SkeletonRenderer {
 public:
  Animator* animator() const;

  template <class V>
  void VisitFields(V& v) {
    SkeletonRenderer::VisitFields(v);
  }

 protected:
  void ApplyAnimation() override;
  void OnInitialized() override;

 private:
  // The animation a layer's state plays, found by its clip name when the state (or the
  // controller, or the skeleton's animations) changed since the last frame.
  struct StateAnimation {
    bool found = false;
    ObjectHandle controller;
    int stateHash = 0;
    float stateLength = 0.0f;
    const SkeletonData* data = nullptr;
    size_t animationCount = 0;
    const Animation* animation = nullptr;
  };
  struct LayerAnimations {
    StateAnimation current;
    StateAnimation next;
  };
  const Animation* AnimationOf(StateAnimation& cached, const Animator& a, int layer, bool next,
                               const AnimatorStateInfo& state, const SkeletonData& data) const;

  // Poses a blend state's weighted clips; false when the state blends nothing.
  bool ApplyBlend(const std::vector<AnimatorBlendWeight>& weights, float normalizedTime, bool loop, float alpha);

  mutable Ref<Animator> animator_;
  std::vector<LayerAnimations> layers_;
};

}  // namespace engine
