/*
 * Entering runs the base class's standby report first, then zeroes the body number and flags a
 * show state; leaving lowers the manager's shared show count if that flag is set.
 */
#include "effects/triggers/state_ani_play_once_behaviour.h"

#include "dolls/animator_manager.h"
#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"

void StateAniPlayOnceBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                                             int layerIndex) {
  StateBaseBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
  if (animator) animator->SetInteger(AnimatorHashIDs::instance()->bodyInt, 0);
  if (stateInfo.IsName("aniShow001") || stateInfo.IsName("aniShow002") || stateInfo.IsName("aniShow003"))
    isAniShowPlaying = true;
}

void StateAniPlayOnceBehaviour::OnStateExit(engine::Animator*, const engine::AnimatorStateInfo&, int) {
  // The flag ties each decrement to a show entry, so leaving "aniWave" keeps the count.
  if (!isAniShowPlaying) return;
  AnimatorManager* manager = AnimatorManager::instance();
  manager->SetAniShowCount(manager->AniShowCount() - 1);
  isAniShowPlaying = false;
}
