#pragma once
// The one shared container of the game's systems, models and utilities, made on first access and
// kept for the whole run. The launcher's root and the game root both fill it; its own
// initialisation adds nothing.

#include "engine/arch/architecture.h"

class GameArchitecture : public engine::arch::Architecture<GameArchitecture> {
 protected:
  void Init() override {}
};
