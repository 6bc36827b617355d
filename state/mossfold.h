#pragma once
// The launcher's fixed root of the shared container, touched first at start-up: it registers the
// file preferences, the persistent files and the disk utility, then the archive system (which
// finds both file utilities when it is initialised), the timer system and asset delivery, and
// schedules its own timer tasks: the periodic save, the free-space probe and the ready step.

#include <functional>

#include "engine/arch/architecture_proxy.h"
#include "engine/core/routine.h"
#include "foundation/timer_system.h"
#include "state/game_architecture.h"

class Mossfold : public engine::arch::ArchitectureProxy<Mossfold, GameArchitecture> {
 public:
  // Seconds between the periodic saves of the models.
  static constexpr float kSaveModelsPeriod = 2.0f;
  // Seconds between two measures of the free disk space.
  static constexpr float kCheckSpacePeriod = 0.5f;

  // True one frame after the root's first frame task.
  static inline bool isReady = false;
  // The container's timer system, registered by Init.
  static inline TimerSystem* timer = nullptr;

  // Registers asset delivery in the container right after the timer system. Asset delivery lives
  // in its own library, which the start-up code links; it installs this before the first use of
  // the root. Without one the root registers no asset system.
  using SystemRegistration = std::function<void(engine::arch::IArchitecture&)>;
  static void SetAddressableSystemRegistration(SystemRegistration registration);

  void Init() override;
  // The periodic and final save of the models; there is nothing to save.
  static void SaveModels() {}
  // Waits one frame, then marks the root ready and sends AppReadyEvent.
  static engine::Routine InitConfigs();

 private:
  static inline SystemRegistration registerAddressableSystem;
};
