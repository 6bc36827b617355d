#pragma once
// The state callback of a doll's dangling state: entering it applies the doll's ragdolls (each
// once the doll is upright in "aniDrag"), leaving it lets them settle, unless the doll is still
// dragged ("aniBodyNum" 3). The doll's list of working ragdolls (NpcManager) is kept as it goes: a
// ragdoll already in it is not applied again, and a ragdoll whose stop parameter is true is left.

#include <vector>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/ref.h"

class FreeSkeletonsRagdollNpc2D;

class RagdollBehaviour : public engine::StateMachineBehaviour {
 public:
  // The doll's ragdolls found when the state was last entered.
  std::vector<engine::Ref<FreeSkeletonsRagdollNpc2D>> ragdolls;

  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
