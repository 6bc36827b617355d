/*
 * Computes the box that encloses the particles of the ParticleSystem on the same object, going
 * through all of them on each call.
 */
#include "engine/render/particle_system_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace engine {

Bounds ParticleSystemRenderer::bounds() const {
  Bounds box(transform()->Position(), Vector3::Zero());
  const ParticleSystem* system = gameObject()->GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return box;
  bool local = system->main().simulationSpace == ParticleSystemSimulationSpace::Local;
  // World-space particles already hold world positions, so they pass through unchanged.
  Matrix4x4 toWorld = local ? transform()->LocalToWorldMatrix() : Matrix4x4::Identity();
  bool first = true;
  for (const Particle& p : system->particles()) {
    Vector3 at = toWorld.MultiplyPoint3x4(p.position);
    Bounds one(at, Vector3(p.size, p.size, 0.0f));
    // The first particle replaces the starting box; growing that box instead would always include
    // the object's own position.
    if (first) box = one;
    else box.Encapsulate(one);
    first = false;
  }
  return box;
}

}  // namespace engine
