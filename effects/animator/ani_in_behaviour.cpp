/*
 * Writes 0.5 undamped at every update of the state, replacing whatever the float held.
 */
#include "effects/animator/ani_in_behaviour.h"

#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"

void AniInBehaviour::OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  if (animator) animator->SetFloat(AnimatorHashIDs::instance()->handLFloat, 0.5f);
}
