#pragma once
// Steps the tweens once per engine frame, by the frame's scaled time. It lives on a scene object
// of its own, "[Tweens]", kept across scene loads and made when the first tween of a run is made.

#include "engine/core/behaviour.h"

namespace engine {

class TweenRunner final : public Behaviour {
 public:
  void Update() override;

  // Makes the runner when the engine runs and has none (a new run, or after a reset).
  static void EnsureRunning();
};

}  // namespace engine
