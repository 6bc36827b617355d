#pragma once
// A floating part of a toy (a letter, a broom, a carpet, a tip sign): its local height moves to a
// top height and back for ever along a curve. The loop is made paused; the toy restarts it from
// its beginning to float and pauses it and settles the part back to rest to stop.

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve.h"

class HoverLoop {
 public:
  // The paused loop of `part`'s local y to `endY` in `seconds` a stroke; none without a part.
  static engine::Tween Make(engine::Transform* part, float endY, float seconds, const AnimationCurve& curve);
  // Pauses the loop (when made) and moves `part`'s local y to `restY` in `seconds`.
  static engine::Tween Settle(engine::Tween& loop, engine::Transform* part, float restY, float seconds);
};
