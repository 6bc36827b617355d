#pragma once
// The behaviour that runs while the child drags a sandbox object, received by the object's own
// main slot. It lifts the object (offset, angle, scale, front-most order), makes it follow the
// finger in its parent's space while the camera keeps it in view, keeps the behaviours of the
// slots under it entered or ended as they accept it (one drag step in four), and on release
// starts the nearest entered one (refusing a cycle, a blocking slot in front and a ground landing
// a character in front would take) or drops the object onto what lies below it.

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace engine {
class Collider2D;
}

namespace Sandbox {

class SandboxBehaviourDrag : public SandboxBehaviour, public ISandboxBehaviourDrag {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Drag; }
  // The object can be dragged at all (drag.isGiver).
  bool Filter() override;
  // drag.canDrag, and the holding slot (if any) is interactive.
  bool IsEnabled() override;

  // One drag step.
  void Drag(engine::PointerEventData& data) override;
  // The world point under the finger at the object's depth, kept inside the view rectangle.
  engine::Vector2 GetDragWorldPosition(const engine::PointerEventData& data) const;
  // Enters the behaviours of the slots under the object that accept it, ends those that stopped.
  void CheckBehavioursOnDrag();
  // Starts the one entered behaviour that wins, or drops the object.
  void CheckBehavioursOnEndDrag();
  // Keeps at most ScrollListHooks::NpcMaxCount() other adults placed in the scene when an adult
  // is released there: the oldest one the child moved goes back to the end of the picker's doll
  // list, parked out of sight.
  void LimitNpcAmount();
  // The adults placed in the scene besides the dragged one, in the object system's order.
  std::vector<SandboxObject*> PlacedAdults(SandboxObject* picker) const;
  // The oldest placed adult whose placement the child changed; the oldest one when none was moved.
  SandboxObject* OldestMovedAdult(std::vector<SandboxObject*> placed) const;

  // The running lift or settle sequence; other behaviours may kill it.
  engine::Tween tween;

  // Scratch of the last hover search, readable for tests and tools.
  const std::vector<engine::Collider2D*>& tempOverlapColliders() const { return _tempOverlapColliders; }
  const std::vector<SandboxSlot*>& tempOverlapSlots() const { return _tempOverlapSlots; }
  const std::vector<std::weak_ptr<SandboxBehaviour>>& tempOverlapBehaviours() const { return _tempOverlapBehaviours; }

 protected:
  // Lift.
  void OnStart(const BehaviourArgs* args) override;
  // Release.
  void OnEnd() override;

 private:
  engine::Routine DoDragAndStay();
  void StopFollow();
  // The parent-space point under the finger of an event.
  engine::Vector2 FingerInParent(const engine::PointerEventData& data) const;
  void PlayDragSound();
  // Whether an entered or candidate behaviour must end (or must not be entered) now.
  bool ShouldEnd(SandboxBehaviour& behaviour) const;
  void AddSlotsOf(SandboxSlot* touched, bool taggedOnly);
  void RebuildSlots(bool taggedOnly);
  // Drops the dragged object through the cast from a world point.
  void DropAt(engine::Vector2 worldPosition);
  bool CarriesObject(SandboxObject* target) const;

  std::shared_ptr<engine::PointerEventData> _lastPointerEventData;
  std::shared_ptr<engine::PointerEventData> _currentPointerEventData;
  engine::RoutineHandle _dragAndStay;
  engine::Ref<SandboxObject> _followTarget;
  std::vector<engine::Collider2D*> _tempOverlapColliders;
  std::vector<SandboxSlot*> _tempOverlapSlots;
  std::unordered_set<SandboxSlot*> _tempOverlapSlotSet;
  std::vector<std::weak_ptr<SandboxBehaviour>> _tempOverlapBehaviours;
  std::vector<SandboxSlot*> _slotCopy;
};

}  // namespace Sandbox
