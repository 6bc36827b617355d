#pragma once
// State callback of the doll body states that play once: resets the body-animation number as the
// state is entered, and keeps the count of idle shows playing (one less when a show state is left).

#include "effects/triggers/state_base_behaviour.h"

class StateAniPlayOnceBehaviour : public StateBaseBehaviour {
 public:
  // True while this state is one of the three idle shows.
  bool isAniShowPlaying = false;

  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
