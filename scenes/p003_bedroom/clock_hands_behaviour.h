#pragma once
// The wall clock's running animation: while its state plays, the minute hand turns once round
// from twelve and the hour hand on by one hour, then both stand still where they got to.

#include "engine/anim/state_machine_behaviour.h"

class ClockHandsBehaviour : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* kTypeName = "ClockHandsBehaviour";
  // Degrees the hands turn over the state's first cycle, clockwise.
  static constexpr float kMinuteTurn = 360.0f;
  static constexpr float kHourTurn = 30.0f;

  void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
