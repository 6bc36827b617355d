/*
 * Prepares the engine for the pet actions: it makes sure the "GameUI" sorting layer exists and
 * registers the component types under their names. The two steps are guarded separately, so Run
 * can be called again without adding a layer or registering a type twice. The layer is checked on
 * every call, while the registrations are skipped as a block once the first of them is found.
 */
#include "pets/actions/pets_actions_start_up.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/render/sorting_layer.h"
#include "pets/actions/click_slot_to_switch_active_child.h"
#include "pets/actions/click_slot_to_switch_animator_child.h"
#include "pets/actions/click_slot_to_switch_scene.h"
#include "pets/actions/click_to_play_particle.h"
#include "pets/actions/click_to_play_particles.h"
#include "pets/actions/custom_action_lid_box.h"
#include "pets/actions/custom_action_play_particle.h"
#include "pets/actions/custom_action_adult.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "pets/actions/custom_action_bed.h"
#include "pets/actions/custom_action_effect_object.h"
#include "pets/actions/custom_action_scene_switcher.h"
#include "pets/actions/custom_action_slots_mutex.h"
#include "pets/actions/custom_action_towel.h"
#include "pets/actions/switch_active_child.h"

void PetsActionsStartUp::Run() {
  // Doors float above the whole scene, on the sorting layer after every other.
  std::vector<std::string> layers = engine::SortingLayer::LayerNames();
  if (std::find(layers.begin(), layers.end(), "GameUI") == layers.end()) {
    layers.push_back("GameUI");
    // SetLayers is given the full list, so the existing layers are read first and the new one goes
    // at the end: A, B becomes A, B, GameUI. A "GameUI" that is already there keeps its place,
    // even if it is not last.
    engine::SortingLayer::SetLayers(layers);
  }
  // One name stands for the whole block. It has to be a name registered below, and a new component
  // belongs after this line, or a second Run would register it again.
  if (engine::ComponentRegistry::Find("ClickSlotToSwitchScene")) return;
  // The string is the key that Find takes, and it is separate from the C++ type: renaming the
  // class does not change it, and changing this one means changing the check above too.
  engine::ComponentRegistry::Register<Sandbox::ClickSlotToSwitchScene>("ClickSlotToSwitchScene");
  engine::ComponentRegistry::Register<Sandbox::CustomActionSceneSwitcher>("CustomActionSceneSwitcher");
  engine::ComponentRegistry::Register<Sandbox::CustomActionTowel>("CustomActionTowel");
  engine::ComponentRegistry::Register<Sandbox::CustomActionSlotsMutex>("CustomActionSlotsMutex");
  engine::ComponentRegistry::Register<Sandbox::CustomActionAfterDragItem>("CustomActionAfterDragItem");
  engine::ComponentRegistry::Register<Sandbox::CustomActionEffectObject>("CustomActionEffectObject");
  engine::ComponentRegistry::Register<Sandbox::SwitchActiveChild>("SwitchActiveChild");
  engine::ComponentRegistry::Register<Sandbox::ClickSlotToSwitchActiveChild>("ClickSlotToSwitchActiveChild");
  engine::ComponentRegistry::Register<Sandbox::ClickSlotToSwitchAnimatorChild>("ClickSlotToSwitchAnimatorChild");
  engine::ComponentRegistry::Register<Sandbox::CustomActionLidBox>("CustomActionLidBox");
  engine::ComponentRegistry::Register<Sandbox::CustomActionPlayParticle>("CustomActionPlayParticle");
  engine::ComponentRegistry::Register<Sandbox::ClickToPlayParticle>("ClickToPlayParticle");
  engine::ComponentRegistry::Register<Sandbox::ClickToPlayParticles>("ClickToPlayParticles");
  engine::ComponentRegistry::Register<Sandbox::CustomActionAdult>("CustomActionAdult");
  engine::ComponentRegistry::Register<Sandbox::CustomActionBed>("CustomActionBed");
}
