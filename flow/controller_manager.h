#pragma once
// The routine host of the view framework: one persistent scene object, "ControllerManager", on
// which every view controller runs its routines, so that they survive page changes; and the weak
// registry of all view controllers, which the scene change dismisses.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "flow/i_view_controller.h"

namespace Framework {

class ControllerManager : public engine::Behaviour {
 public:
  static ControllerManager* instance();
  // Makes the host object once; it is kept across scene loads.
  static void Initialize();

  static void AddController(const std::shared_ptr<IViewController>& viewController);
  // The registered controllers that still exist, in registration order.
  static std::vector<std::shared_ptr<IViewController>> controllers();
  static void ClearInvalidControllers();

  // Runs the routine at once up to its first wait, then once per frame on the host.
  static engine::RoutineHandle StartControllerCoroutine(engine::Routine routine);
  // A finished routine's handle is accepted and does nothing.
  static void StopControllerCoroutine(const engine::RoutineHandle& handle);

  // Registry entries, dead ones included (tests of the sweep).
  static size_t registeredCount();
  // Forgets the registry and its count (tests); the host goes with the engine's objects.
  static void Reset();

 private:
  struct State {
    engine::Ref<ControllerManager> _instance;
    std::vector<std::weak_ptr<IViewController>> _controllers;
    int _tick = 0;
  };
  static State& state();
};

}  // namespace Framework
