/*
 * Each callback passes its own list to Reset, which clears the triggers one by one; an empty list
 * or a null animator changes nothing.
 */
#include "effects/triggers/fsm_clear_signals.h"

#include "engine/anim/animator.h"

namespace {

void Reset(engine::Animator* animator, const std::vector<std::string>& triggers) {
  if (!animator) return;
  for (const std::string& trigger : triggers) animator->ResetTrigger(trigger);
}

}  // namespace

void FSMClearSignals::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  Reset(animator, clearAtEnter);
}

void FSMClearSignals::OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  Reset(animator, clearAtExit);
}
