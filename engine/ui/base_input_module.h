#pragma once
// The base of the event system's input modules: a component beside the EventSystem that turns
// the frame's input into UI events. The event system calls UpdateModule on every module each
// frame, chooses the current module with IsModuleSupported and ShouldActivateModule (calling
// ActivateModule and DeactivateModule when the choice changes) and has it Process.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/axis_event_data.h"
#include "engine/ui/base_event_data.h"
#include "engine/ui/base_input.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class EventSystem;

class BaseInputModule : public Behaviour {
 public:
  virtual void Process() = 0;
  // Whether the module can run on this device at all.
  virtual bool IsModuleSupported() { return true; }
  // Whether the module has input to process and should become the current one.
  virtual bool ShouldActivateModule();
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual void UpdateModule() {}
  virtual bool IsPointerOverGameObject(int pointerId);

  // The event system on the module's object.
  EventSystem* GetEventSystem() const;
  // Where the module reads its input: the override when set, else the BaseInput on its object
  // (added at first use).
  BaseInput* GetInput();
  void SetInputOverride(BaseInput* input) { inputOverride_ = input; }

  // The first hit that names an object; an empty result when there is none.
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  // The direction of a movement, or None when it is shorter than `deadZone`.
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
  // The nearest object that is `g1` or one of its ancestors and also `g2` or one of its ancestors.
  static GameObject* FindCommonRoot(GameObject* g1, GameObject* g2);

 protected:
  // Moves the pointer's hover to `newEnterTarget`: exit events go to the old target and its
  // ancestors up to the root the two share, enter events to the new target and its ancestors up
  // to that root. nullptr exits everything hovered.
  void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);
  // Reused navigation event data, reset for each use.
  AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
  BaseEventData& GetBaseEventData();

  std::vector<RaycastResult> raycastResultCache_;

 private:
  Ref<BaseInput> inputOverride_;
  std::shared_ptr<AxisEventData> axisEventData_;
  std::shared_ptr<BaseEventData> baseEventData_;
};

}  // namespace engine
