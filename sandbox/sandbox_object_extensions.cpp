/*
 * Finds out whether an object is held, at some depth, by one of a given variety, and drops an
 * object onto a slot that can take it. The drop ends the running behaviour, casts a ray down and,
 * if that finds nothing, up. Hits are tried from near to far until a slot yields a behaviour that
 * passes the checks, which is then entered and started at the hit point.
 */
#include "sandbox/sandbox_object_extensions.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"

namespace Sandbox {

namespace {

// Hits closer than 0.0001 count as equally far; then the smaller world z comes first.
bool CastOrder(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) {
  // Cutting the scaled gap to an integer drops small differences: 2.00005 against 2.0 gives about
  // 0.5, cut to 0, so depth decides.
  const auto byDistance = static_cast<int32_t>((a.distance - b.distance) * 10000.0f);
  if (byDistance != 0) return byDistance < 0;
  const auto byDepth =
      static_cast<int32_t>((a.transform()->Position().z - b.transform()->Position().z) * 10000.0f);
  return byDepth < 0;
}

}  // namespace

bool SandboxObjectExtensions::CheckIsBelongToTargetObj(const SandboxObject* obj, std::string_view targetVariety) {
  // The object itself is in the set from the start, so a chain that leads back to it ends the walk
  // as well.
  std::unordered_set<const SandboxObject*> seen{obj};
  for (const SandboxSlot* slot = obj->belongSlot(); slot != nullptr;) {
    const SandboxObject* holder = slot->sandboxObject();
    if (holder == nullptr || !seen.insert(holder).second) return false;
    if (holder->variety() == targetVariety) return true;
    slot = holder->belongSlot();
  }
  return false;
}

std::optional<BehaviourArgs> SandboxObjectExtensions::CastBehaviour(SandboxObject* obj, engine::Vector2 worldPosition,
                                                                    engine::Vector2 direction) {
  std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(
      worldPosition, direction, engine::Physics2D::kInf, SandboxLayer::IgnoreRaycastOrDefault());
  // Being stable, the sort leaves hits that tie in both distance and depth in the order the ray
  // cast returned them.
  std::stable_sort(hits.begin(), hits.end(), CastOrder);
  for (const engine::RaycastHit2D& hit : hits) {
    SandboxSlot* receiver = hit.collider->gameObject()->GetComponent<SandboxSlot>();
    if (receiver == nullptr) continue;
    // The order of the cast kinds decides which behaviour wins when one slot offers several.
    for (BehaviourType type : SandboxBehaviourTypes::Cast) {
      SandboxBehaviour* behaviour = SandboxBehaviourManager::GetBehaviour(type, receiver, obj);
      if (behaviour == nullptr) continue;
      // Only placing is ruled out on a floor slot; the other cast kinds are still tried on it.
      if (type == BehaviourType::Place && receiver->slotTag() == SandboxSlot::SlotTag::Floor) continue;
      if (!receiver->Interactive() || !obj->Interactive()) continue;
      SandboxObject* owner = receiver->sandboxObject();
      // Keeps the object from landing in its own slot or in a slot of something it holds directly.
      // A slot without an owner passes.
      if (owner == obj || (owner != nullptr && owner->belongSlot() != nullptr &&
                           owner->belongSlot()->sandboxObject() == obj))
        continue;
      if (!behaviour->IsEnabled()) continue;
      BehaviourArgs args;
      args.targetBehaviour = behaviour;
      args.targetWorldPosition = hit.point;
      return args;
    }
  }
  return std::nullopt;
}

std::optional<BehaviourArgs> SandboxObjectExtensions::CastBehaviourAndStart(SandboxObject* obj,
                                                                            engine::Vector2 worldPosition) {
  // The old behaviour ends before the object changes parent and before the cast. When both casts
  // fail, the object stays under the world with no behaviour started.
  if (SandboxBehaviour* current = obj->currentBehaviour().get()) current->End();
  SandboxWorld* world = SandboxWorld::instance();
  obj->transform()->SetParent(world ? world->transform() : nullptr, true);
  std::optional<BehaviourArgs> found = CastBehaviour(obj, worldPosition, {0.0f, -1.0f});
  if (!found) found = CastBehaviour(obj, worldPosition, {0.0f, 1.0f});
  if (!found) {
    engine::Log::Error("Cast target behaviour is null");
    return std::nullopt;
  }
  // The started behaviour receives only the hit point; the caller gets the full result, target
  // behaviour included.
  BehaviourArgs start;
  start.targetWorldPosition = found->targetWorldPosition;
  found->targetBehaviour->Enter(nullptr);
  found->targetBehaviour->Start(&start, nullptr);
  return found;
}

}  // namespace Sandbox
