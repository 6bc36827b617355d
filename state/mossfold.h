#pragma once
// The launcher's fixed root of the shared container, touched first at start-up: it registers the
// file preferences, the persistent files and the disk utility, then the archive system, which
// finds both file utilities when it is initialised.

#include "engine/arch/architecture_proxy.h"
#include "state/game_architecture.h"

class Mossfold : public engine::arch::ArchitectureProxy<Mossfold, GameArchitecture> {
 public:
  // True one frame after the root's first frame task.
  static inline bool isReady = false;

  void Init() override;
  // The periodic and final save of the models; there is nothing to save.
  static void SaveModels() {}
};
