#pragma once
// State callback of the ball's controller: as a state starts, a ball lying in a plain object's slot
// splashes twice (but for a fish tank, where it is silent), and any other ball plays its bounce.

#include "engine/anim/state_machine_behaviour.h"

class BallQSound : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* kSprayPath = "Particles/Prefabs/P006PetRoom/P006_BathSpray.prefab";

  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
