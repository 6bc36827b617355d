#pragma once
// State callback of the character controllers: eases each hand's blend float toward 1 while the
// hand holds something and toward 0 while it does not, and weights the hand layers (2: left,
// 3: right) by the floats as they were before this update.

#include "engine/anim/state_machine_behaviour.h"

class AnimatorBaseBehaviour : public engine::StateMachineBehaviour {
 public:
  float dampTime = 0.1f;

  void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

  template <class V>
  void VisitFields(V& v) {
    v("dampTime", dampTime);
  }
};
