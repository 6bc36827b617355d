#include "engine/render/render_components.h"

#include "engine/core/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderComponents() {
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<SpriteMask>("SpriteMask");
  ComponentRegistry::Register<MeshFilter>("MeshFilter");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  ComponentRegistry::Register<SortingGroup>("SortingGroup");
  ComponentRegistry::Register<Light2D>("Light2D");
  ComponentRegistry::Register<LightFlicker>("LightFlicker");
}

}  // namespace engine
