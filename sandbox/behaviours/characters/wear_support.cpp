/*
 * Helpers for worn items: one saves a behaviour's giver once a tween completes, the other switches
 * on sorting groups.
 */
#include "sandbox/behaviours/characters/wear_support.h"

#include "engine/core/game_object.h"
#include "engine/render/sorting_group.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_object_system.h"

namespace Sandbox::WearSupport {

// The callback holds the behaviour weakly and reads its giver only at completion, so if either is
// gone by then, nothing is saved.
void SaveGiverWhenComplete(engine::Tween& tween, std::weak_ptr<SandboxBehaviour> behaviour) {
  tween.OnComplete([behaviour] {
    std::shared_ptr<SandboxBehaviour> me = behaviour.lock();
    if (!me || me->giver() == nullptr) return;
    if (auto* system = me->GetArchitecture()->GetSystem<SandboxObjectSystem>())
      system->SerializeObjectAndBehaviour(*me->giver(), true, false, true);
  });
}

// Either object may lack a sorting group; a group already enabled is not set again.
void EnableOwnSortingGroups(SandboxObject* item, SandboxSlot* slot) {
  for (engine::SortingGroup* group : {item->gameObject()->GetComponent<engine::SortingGroup>(),
                                      slot->gameObject()->GetComponent<engine::SortingGroup>()})
    if (group != nullptr && !group->Enabled()) group->SetEnabled(true);
}

}  // namespace Sandbox::WearSupport
