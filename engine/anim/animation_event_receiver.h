#pragma once
// Implemented by components that react to the events of the clips their object's animator plays.
// The animator tells every such component of its object, in component order, during its update.

#include "engine/anim/animation_clip.h"

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
