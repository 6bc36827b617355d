#pragma once
// The game's particle system: makes an effect from its object template under a parent, gives it
// its own drawing group, lets the mask of the sandbox object it plays on clip it, and removes it
// once its particles have played out. Once initialised it serves the scene helpers' particle calls.

#include "engine/arch/abstract_system.h"
#include "engine/core/game_object.h"
#include "foundation/particle_info.h"

namespace engine {
class ParticleSystem;
}

class ParticlesSystem : public engine::arch::AbstractSystem {
 public:
  // Tag of effects whose renderers keep their own mask set-up.
  static constexpr const char* kCustomMaterialTag = "CustomMaterial";

  ~ParticlesSystem() override;

  // The new effect, or none (logged) when the template does not load or holds no particle system.
  engine::GameObject* PlayParticle(const ParticleInfo& info);
  // Seconds an effect plays out: its duration, its start delay and its particles' longest lifetime.
  static float PlayOutTime(const engine::ParticleSystem& system);

 protected:
  void OnInit() override;
};
