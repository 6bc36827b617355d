#pragma once
// State callback that resets named triggers as its state is entered and as it is left, so that a
// trigger set earlier cannot fire the state again.

#include <string>
#include <vector>

#include "engine/anim/state_machine_behaviour.h"

class FSMClearSignals : public engine::StateMachineBehaviour {
 public:
  std::vector<std::string> clearAtEnter;
  std::vector<std::string> clearAtExit;

  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

  template <class V>
  void VisitFields(V& v) {
    v("clearAtEnter", clearAtEnter);
    v("clearAtExit", clearAtExit);
  }
};
