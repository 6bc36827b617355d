/*
 * Entering the state collects the animator's ragdolls, starts those that may run and enters them
 * in the doll manager's working list. Leaving it stops the collected ragdolls and lets the listed
 * ones settle. The member `ragdolls` carries the set from entry to exit, while the working list
 * belongs to the doll, so it outlasts one state and tells a later entry what still runs.
 */
#include "effects/ragdoll/ragdoll_behaviour.h"

#include <algorithm>

#include "dolls/npc_manager.h"
#include "effects/animator/animator_hash_ids.h"
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"
#include "engine/anim/animator.h"

namespace {

using WorkingList = std::vector<engine::Ref<IFreeSkeletonsRagdollNpc2D>>;

// The doll's working list; nullptr for an animator without a doll manager.
WorkingList* WorkingRagdollsOf(const engine::Animator& animator) {
  NpcManager* manager = animator.GetComponent<NpcManager>();
  return manager ? &manager->ragdollNpcMgr.WorkingRagdolls() : nullptr;
}

bool Holds(const WorkingList* list, const FreeSkeletonsRagdollNpc2D* ragdoll) {
  return list && std::any_of(list->begin(), list->end(), [ragdoll](const auto& r) {
           return r.Get() == static_cast<const IFreeSkeletonsRagdollNpc2D*>(ragdoll);
         });
}

// One true parameter is enough to block; a ragdoll that names none is never blocked.
bool Blocked(const engine::Animator& animator, const FreeSkeletonsRagdollNpc2D& ragdoll) {
  bool blocked = false;
  for (const std::string& name : ragdoll.stopParametersNames) blocked = animator.GetBool(name) || blocked;
  return blocked;
}

}  // namespace

void RagdollBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  if (!animator) return;
  WorkingList* working = WorkingRagdollsOf(*animator);
  ragdolls.clear();
  for (FreeSkeletonsRagdollNpc2D* r : animator->GetComponents<FreeSkeletonsRagdollNpc2D>()) ragdolls.emplace_back(r);
  for (const engine::Ref<FreeSkeletonsRagdollNpc2D>& ref : ragdolls) {
    FreeSkeletonsRagdollNpc2D* r = ref.Get();
    if (!r || Blocked(*animator, *r) || Holds(working, r)) continue;
    r->StopApplyAndWait();
    r->StartApply(true);
    if (working) working->emplace_back(static_cast<IFreeSkeletonsRagdollNpc2D*>(r));
  }
}

void RagdollBehaviour::OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  if (!animator) return;
  // Still dragged: the state is left for another dangling one.
  if (animator->GetInteger(AnimatorHashIDs::instance()->bodyInt) == 3) return;
  // The return above leaves the list untouched, so a following state with this behaviour finds its
  // ragdolls through Holds and does not start them again.
  WorkingList* working = WorkingRagdollsOf(*animator);
  for (const engine::Ref<FreeSkeletonsRagdollNpc2D>& ref : ragdolls) {
    FreeSkeletonsRagdollNpc2D* r = ref.Get();
    if (!r) continue;
    // Runs even for a ragdoll that entry skipped; the list decides only about the settling below.
    r->StopApply();
    // Without a doll manager no list is kept: every ragdoll settles.
    if (working && !Holds(working, r)) continue;
    r->StartWaitUntilStopped();
    // Once the entry is gone, Holds is false and the next entry can start this ragdoll again.
    if (working)
      std::erase_if(*working, [r](const auto& w) { return w.Get() == static_cast<IFreeSkeletonsRagdollNpc2D*>(r); });
  }
}
