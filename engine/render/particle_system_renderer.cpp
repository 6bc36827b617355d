#include "engine/render/particle_system_renderer.h"

#include "engine/core/transform.h"

namespace engine {

Bounds ParticleSystemRenderer::bounds() const { return Bounds(transform()->Position(), Vector3::Zero()); }

}  // namespace engine
