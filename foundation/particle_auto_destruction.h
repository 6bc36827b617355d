#pragma once
// Removes a finished particle effect: once every particle system of its object and the objects
// below it has stopped, the object is destroyed.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

class ParticleAutoDestruction : public engine::Behaviour {
 public:
  // Taken on the first frame.
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

  void Start() override;
  // Destroys the object when every system is stopped (or there is none); a destroyed system
  // counts as stopped.
  void Update() override;
};
