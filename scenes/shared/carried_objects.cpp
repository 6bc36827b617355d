/*
 * Walks the carrier's slots and turns what they hold loose in the world, using the carrier's
 * position as it was on entry for each drop.
 */
#include "scenes/shared/carried_objects.h"

#include <vector>

#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"

void CarriedObjects::CastOff(Sandbox::SandboxObject& carrier, const std::function<void(Sandbox::SandboxObject&)>& onStillRunning) {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  const engine::Vector3 from = carrier.transform()->Position();
  for (const auto& slotRef : carrier.slots()) {
    Sandbox::SandboxSlot* slot = slotRef.Get();
    if (slot == nullptr || slot->objects().empty()) continue;
    // A copy, because RemoveObject changes the slot's own list while this loop runs.
    const std::vector<engine::Ref<Sandbox::SandboxObject>> carried = slot->objects();
    for (const auto& ref : carried) {
      Sandbox::SandboxObject* obj = ref.Get();
      // Objects without a behaviour stay in their slot.
      if (obj == nullptr || !obj->currentBehaviour()) continue;
      slot->RemoveObject(obj, world ? world->transform() : nullptr);
      // Rotation and scale are local values, so they are set after the object has moved to its new
      // parent.
      obj->SetLocalEulerAngles(obj->initialLocalEulerAngles());
      obj->SetLocalScale(obj->initialLocalScale());
      if (const auto& current = obj->currentBehaviour(); current && current->status() != Sandbox::BehaviourStatus::Ended) {
        // Called before End, so the listener still sees the behaviour running.
        if (onStillRunning) onStillRunning(*obj);
        current->End();
      }
      Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {from.x, from.y});
    }
  }
}
