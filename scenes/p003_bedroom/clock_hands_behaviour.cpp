/*
 * Turns the clock's hands from the animator state's progress, through the ClickClock beside the
 * animator.
 */
#include "scenes/p003_bedroom/clock_hands_behaviour.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "scenes/p003_bedroom/bedroom_small_toys.h"

void ClockHandsBehaviour::OnStateUpdate(engine::Animator* animator,
                                        const engine::AnimatorStateInfo& stateInfo, int) {
  ClickClock* clock = animator ? animator->GetComponent<ClickClock>() : nullptr;
  if (clock == nullptr) return;
  // Half way gives -180 and -15 degrees; a looping state at 2.3 is held at 1, so the hands stay at
  // -360 and -30.
  const float played = std::clamp(stateInfo.normalizedTime, 0.0f, 1.0f);
  if (engine::Transform* minute = clock->Minute.Get())
    minute->SetLocalEulerAngles({0, 0, -kMinuteTurn * played});
  if (engine::Transform* hour = clock->Hour.Get()) hour->SetLocalEulerAngles({0, 0, -kHourTurn * played});
}
