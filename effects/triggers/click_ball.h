#pragma once
// A ball that hops when tapped: one unit up and back, then half a unit up and back, 0.3 s each.
// A tap during the hop starts it again from where the ball rests.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/ui/pointer_event_data.h"

class ClickBall : public engine::Behaviour {
 public:
  static constexpr float kStepTime = 0.3f;

  engine::Vector3 originpos;

  void Start() override;

 private:
  engine::Routine Hop();
};
