#pragma once
// A skeleton renderer driven by the Animator on its object: animator layer i drives skeleton track
// i, the state's clip name is the animation name (a clip no animation has keys nothing), the
// state's time is the animation's time, and a cross-fade mixes the two animations by its progress.
// Layers apply in order, each weighted by its layer weight.

#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

class Animator;

class SkeletonAnimator : public SkeletonRenderer {
 public:
  Animator* animator() const;

  template <class V>
  void VisitFields(V& v) {
    SkeletonRenderer::VisitFields(v);
  }

 protected:
  void ApplyAnimation() override;
};

}  // namespace engine
