#pragma once
// State callback of the doll controllers: tells the doll's animator deployer whether it stands
// idle ("aniIdle"), which its idle-show timer counts.

#include "engine/anim/state_machine_behaviour.h"

class StateBaseBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
