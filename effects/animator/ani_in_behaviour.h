#pragma once
// State callback of the entrance states: holds the left hand's blend float at one half.

#include "engine/anim/state_machine_behaviour.h"

class AniInBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
