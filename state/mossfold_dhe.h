#pragma once
// The game root of the shared container, in the updatable game code: made known by its first use,
// after the launcher's root, it adds the game's systems and models to the same container.

#include "engine/arch/architecture_proxy.h"
#include "state/game_architecture.h"

class MossfoldDHE : public engine::arch::ArchitectureProxy<MossfoldDHE, GameArchitecture> {
 public:
  // True one frame after the root's first frame task.
  static inline bool isDHEReady = false;

  void Init() override;
};
