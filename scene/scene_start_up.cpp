/*
 * Makes the scene's component types known to the engine's registry under the names that content
 * uses for them. SceneStartUp::Run first calls the object and character behaviours to register
 * their classes, then adds the scene components one after another. A lookup of the first scene
 * name decides whether that second part still has to run, so the registry itself holds the done
 * state and no flag is kept here.
 */
#include "scene/scene_start_up.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scene/auto_scroll.h"
#include "scene/cloud.h"
#include "scene/global_light.h"
#include "scene/global_light_part_lamp.h"
#include "scene/global_particle.h"
#include "scene/light_intensity_object.h"
#include "scene/multi_global_particles.h"
#include "scene/rainbow.h"
#include "scene/sandbox_camera.h"
#include "scene/sandbox_camera_controller.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "scene/sandbox_scroll_list_args.h"
#include "scene/sandbox_scroll_list_item.h"
#include "scene/sandbox_scroll_list_npc.h"
#include "scene/sandbox_scroll_list_serializable.h"
#include "scene/sandbox_skeleton_animation.h"
#include "scene/sky.h"
#include "scene/sun_and_moon.h"
#include "scene/water_wave.h"

namespace Sandbox {

// The two RegisterClasses calls stand before the early return, so they are made on each call of
// Run, while the list below them is passed through once.
void SceneStartUp::Run() {
  SandboxObjectBehaviours::RegisterClasses();
  SandboxCharacterBehaviours::RegisterClasses();
  // "SandboxCamera" stands for the whole list: it is registered first, and finding it skips
  // everything after it. A new component therefore belongs below this check, and the name looked
  // up must stay one that the list registers, or a second call would go through the registrations
  // again.
  if (engine::ComponentRegistry::Find("SandboxCamera")) return;
  engine::ComponentRegistry::Register<SandboxCamera>("SandboxCamera");
  engine::ComponentRegistry::Register<SandboxCameraController>("SandboxCameraController");
  engine::ComponentRegistry::Register<GlobalLight>("GlobalLight");
  engine::ComponentRegistry::Register<GlobalLightPartLamp>("GlobalLightPartLamp");
  engine::ComponentRegistry::Register<LightIntensityObject>("LightIntensityObject");
  engine::ComponentRegistry::Register<ChangeSpriteRendererLightIntensity>("ChangeSpriteRendererLightIntensity");
  engine::ComponentRegistry::Register<SunAndMoon>("SunAndMoon");
  engine::ComponentRegistry::Register<Sky>("Sky");
  engine::ComponentRegistry::Register<Cloud>("Cloud");
  engine::ComponentRegistry::Register<GlobalParticle>("GlobalParticle");
  engine::ComponentRegistry::Register<MultiGlobalParticles>("MultiGlobalParticles");
  engine::ComponentRegistry::Register<Rainbow>("Rainbow");
  engine::ComponentRegistry::Register<WaterWave>("WaterWave");
  engine::ComponentRegistry::Register<SandboxScrollListAdaptor>("SandboxScrollListAdaptor");
  engine::ComponentRegistry::Register<SandboxScrollListArgs>("SandboxScrollListArgs");
  engine::ComponentRegistry::Register<SandboxScrollListItem>("SandboxScrollListItem");
  engine::ComponentRegistry::Register<SandboxScrollListSerializable>("SandboxScrollListSerializable");
  engine::ComponentRegistry::Register<AutoScroll>("AutoScroll");
  engine::ComponentRegistry::Register<SandboxScrollListNpc>("SandboxScrollListNpc");
  engine::ComponentRegistry::Register<SandboxSkeletonAnimation>("SandboxSkeletonAnimation");
}

}  // namespace Sandbox
