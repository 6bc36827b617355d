/*
 * Gathers the particle systems once at start, then polls them every frame until none is running.
 */
#include "foundation/particle_auto_destruction.h"

void ParticleAutoDestruction::Start() {
  for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>())
    particleSystems.emplace_back(system);
}

void ParticleAutoDestruction::Update() {
  // One live, unstopped system is enough to postpone the removal.
  for (const engine::Ref<engine::ParticleSystem>& system : particleSystems)
    if (system && !system->isStopped()) return;
  engine::Object::Destroy(gameObject());
}
