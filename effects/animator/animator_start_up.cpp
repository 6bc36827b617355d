/*
 * Registers the state callbacks and components under text names, so that content can ask for them
 * by string. Each string is the link to existing content: changing one here leaves content that
 * uses the old name without a match.
 */
#include "effects/animator/animator_start_up.h"

#include "effects/animator/ani_in_behaviour.h"
#include "effects/animator/animator_base_behaviour.h"
#include "effects/animator/animator_hash_ids.h"
#include "effects/animator/fade_shader_ctrl.h"
#include "effects/animator/flicker.h"
#include "effects/animator/instantiate_primary_material.h"
#include "effects/animator/preserve_animator_on_disable.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component_registry.h"

void AnimatorStartUp::Run() {
  // These two derive from StateMachineBehaviour, so they have a registry apart from the components
  // below.
  engine::StateMachineBehaviourRegistry::Register<AnimatorBaseBehaviour>("AnimatorBaseBehaviour");
  engine::StateMachineBehaviourRegistry::Register<AniInBehaviour>("AniInBehaviour");
  engine::ComponentRegistry::Register<AnimatorHashIDs>("AnimatorHashIDs");
  engine::ComponentRegistry::Register<FadeShaderCtrl>("FadeShaderCtrl");
  engine::ComponentRegistry::Register<Flicker>("Flicker");
  engine::ComponentRegistry::Register<InstantiatePrimaryMaterial>("InstantiatePrimaryMaterial");
  engine::ComponentRegistry::Register<PreserveAnimatorOnDisable>("PreserveAnimatorOnDisable");
}
