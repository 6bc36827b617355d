#include "engine/render/render_components.h"

#include "engine/core/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

// An interface image's sprite is held untyped (the UI layer does not know the renderer), so its
// field is read here, as a sprite by content path; the other fields as the image names them.
bool ReadImage(Component& component, const Json& fields) {
  auto& image = static_cast<Image&>(component);
  Json rest = fields;
  bool read = true;
  if (fields.is_object() && fields.contains("sprite")) {
    rest.erase("sprite");
    Ref<Sprite> sprite;
    read = JsonAdapter<Ref<Sprite>>::Read(fields["sprite"], sprite);
    image.SetSprite(sprite.Get());
  }
  return OverwriteFromJson(rest, image) && read;
}

}  // namespace

void RegisterRenderComponents() {
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<SpriteMask>("SpriteMask");
  ComponentRegistry::Register<MeshFilter>("MeshFilter");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<LineRenderer>("LineRenderer");
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  ComponentRegistry::Register<SortingGroup>("SortingGroup");
  ComponentRegistry::Register<Light2D>("Light2D");
  ComponentRegistry::Register<LightFlicker>("LightFlicker");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<TextMesh>("TextMesh");
  ComponentTypeOf<Image>().readJson = ReadImage;
}

}  // namespace engine
