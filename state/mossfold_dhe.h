#pragma once
// The game root of the shared container, in the updatable game code: made known by its first use,
// after the launcher's root, it adds the game's systems and models to the same container and
// borrows the launcher root's timer system.

#include "engine/arch/architecture_proxy.h"
#include "engine/core/routine.h"
#include "foundation/timer_system.h"
#include "state/game_architecture.h"

class MossfoldDHE : public engine::arch::ArchitectureProxy<MossfoldDHE, GameArchitecture> {
 public:
  // True one frame after the root's first frame task.
  static inline bool isDHEReady = false;
  // The container's timer system, registered by the launcher's root.
  static inline TimerSystem* timer = nullptr;

  void Init() override;
  // Waits one frame, then marks the game root ready.
  static engine::Routine InitConfigs();
};
