#pragma once
// Puts a dropped object into an in-scene list and takes it out again when it leaves. The object
// goes in before the first visible cell at or right of where it was released, gets an order key
// (ListPriority) between its new neighbours so that the order survives saving, tilts when the list
// asks for it, is clipped by the list's mask and is reported to analytics. A list cell that brings
// an object back from its record starts the same insertion in restore mode.

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"

namespace engine {
class ScrollRect;
}

namespace Sandbox {

class ISandboxScrollList;

class SandboxBehaviourScrollList : public SandboxBehaviour, public IBehaviourSerializable {
 public:
  using SandboxBehaviour::SandboxBehaviour;

  // The step between a new end entry and its neighbour: 0.1 in single precision, widened.
  static constexpr double kPriorityStep = static_cast<double>(0.1f);
  // The tilt of a stick object on a list that inclines sticks without an angle of its own.
  static constexpr float kStickAngle = -40.0f;

  BehaviourType type() const override { return BehaviourType::ScrollList; }
  // A ScrollList slot whose variety lists accept the giver.
  bool Filter() override;
  // The giver's position lies inside the slot's event collider.
  bool Overlap() override;
  // Not full; then the extra list, else the place limits.
  bool IsEnabled() override;

  void Serialize() override {}
  // The insertion in restore mode.
  void Deserialize() override;

  // The order key of an entry at position p of `count` entries between neighbours of priority
  // left (p - 1) and right (p + 1).
  static double ListPriorityBetween(int p, int count, double left, double right);
  // The scroll nudge that brings an entry appended after the visible cells into view: 1 / (ids -
  // visible cells), or none when every id has a visible cell.
  static std::optional<float> ScrollNudge(int ids, int visibleCells);
  // The pick report: "pick" with (trackid, template file name, grade) for dolls and pets.
  void TrackYQ(int trackid);

  // The running tilt.
  engine::Tween _tween;

 protected:
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  // The first active list under the receiver.
  ISandboxScrollList* List() const;
  void InsertObject(bool isUnserialize);
  void Tilt(bool isUnserialize);
  // The list position the giver drops at; `afterEnd` when it lies right of every visible cell.
  int DropIndex(ISandboxScrollList& list, bool& afterEnd, int& visibleCells) const;
  void StorePriority(ISandboxScrollList& list, const std::string& id);
  static engine::Routine NudgeScroll(engine::Ref<engine::ScrollRect> scroll, float by);
};

}  // namespace Sandbox
