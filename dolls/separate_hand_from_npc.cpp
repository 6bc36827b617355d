/*
 * Reparents a doll's hand slots when sitting starts and again when it ends. Both hooks filter the
 * giver by variety first, then share MoveHands, which skips a hand slot the doll lacks.
 */
#include "dolls/separate_hand_from_npc.h"

#include "engine/core/game_object.h"
#include "engine/render/sorting_group.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace {

bool IsDoll(const Sandbox::SandboxObject* giver) { return giver != nullptr && giver->variety() == "Adult"; }

}  // namespace

void SeparateHandFromNpc::MoveHands(Sandbox::SandboxObject* doll, engine::Transform* to) {
  if (to == nullptr) return;
  for (const char* name : {"HandL", "HandR"})
    if (Sandbox::SandboxSlot* hand = doll->FindSlot(name)) hand->transform()->SetParent(to, true);
}

void SeparateHandFromNpc::StartCustomActionSit(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                               Sandbox::SandboxBehaviour*) {
  if (!IsDoll(giver)) return;
  engine::Transform* hands = handTra.Get();
  if (hands == nullptr) return;
  if (needSorting) {
    Sandbox::SandboxObject* seat = receiver ? receiver->sandboxObject() : nullptr;
    auto* group = hands->gameObject()->GetOrAddComponent<engine::SortingGroup>();
    // A seat of order 5 gives 15; without a seat the order is 10. An existing group is reused, so
    // sitting again only rewrites its order.
    group->SetSortingOrder((seat ? seat->order() : 0) + 10);
  }
  MoveHands(giver, hands);
}

void SeparateHandFromNpc::EndCustomActionSit(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                             Sandbox::SandboxBehaviour*) {
  if (!IsDoll(giver)) return;
  // The hands go directly under the doll's own transform; no earlier parent is remembered.
  MoveHands(giver, giver->transform());
}
