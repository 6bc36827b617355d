/*
 * Turns each state entry into a standby flag on the deployer, reached through the animator's own
 * object; entering a state other than "aniIdle" clears it.
 */
#include "effects/triggers/state_base_behaviour.h"

#include "dolls/animator_deployer.h"
#include "dolls/deployers_generator.h"
#include "engine/anim/animator.h"

void StateBaseBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int) {
  if (!animator) return;
  auto* generator = animator->gameObject()->GetComponent<DeployersGenerator>();
  ::AnimatorDeployer* deployer = generator ? generator->animatorDeployer() : nullptr;
  if (deployer) deployer->SetOnStandby(stateInfo.IsName("aniIdle"));
}
