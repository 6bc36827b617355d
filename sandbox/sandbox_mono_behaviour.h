#pragma once
// The base of every component the game attaches to the scene objects of a sandbox scene: an
// architecture controller of the one shared container, with a log tagged by its class name.

#include "engine/arch/i_controller.h"
#include "engine/core/behaviour.h"

namespace Sandbox {

class SandboxMonoBehaviour : public engine::Behaviour, public engine::arch::IController {
 public:
  // The game's shared container, through the game root.
  engine::arch::IArchitecture* GetArchitecture() const override;
};

}  // namespace Sandbox
