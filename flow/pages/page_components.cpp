/*
 * Registers the scene scripts and map components by name, taking P100Welcome as the sign that the
 * whole set is there, so a second call returns at once.
 */
#include "flow/pages/page_components.h"

#include "engine/core/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "flow/pages/p001_npc.h"
#include "flow/pages/p001_spine.h"
#include "flow/pages/p100_welcome.h"
#include "flow/pages/p101_main.h"
#include "flow/pages/p102_building.h"
#include "flow/pages/p103_building.h"

void RegisterPageComponents() {
  if (engine::ComponentRegistry::Find("P100Welcome")) return;
  // Tested on its own, so that a SkeletonAnimation registered elsewhere beforehand is kept and not
  // registered twice.
  if (!engine::ComponentRegistry::Find("SkeletonAnimation"))
    engine::ComponentRegistry::Register<engine::SkeletonAnimation>("SkeletonAnimation");
  engine::ComponentRegistry::Register<P100Welcome>("P100Welcome");
  engine::ComponentRegistry::Register<P101Main>("P101Main");
  engine::ComponentRegistry::Register<P102Building>("P102Building");
  engine::ComponentRegistry::Register<P103building>("P103building");
  engine::ComponentRegistry::Register<P001Spine>("P001Spine");
  engine::ComponentRegistry::Register<P001Npc>("P001Npc");
}
