#pragma once
// The launch panel as the two start-up drivers see it: the fixed launcher moves its bar from 0 to
// 0.4, the game's launch from 0.5 to 1.

#include "engine/core/routine.h"

class ILaunchSceneScript {
 public:
  virtual ~ILaunchSceneScript() = default;
  // Tweens the bar to `progress` in 0.3 s.
  virtual void ProgressTo(float progress) = 0;
  // The same, as a routine that ends with the tween.
  virtual engine::Routine ProgressToCoroutine(float progress) = 0;
};
