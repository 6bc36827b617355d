#include "pets/actions/pets_actions_start_up.h"

#include "engine/core/component_registry.h"
#include "pets/actions/click_slot_to_switch_scene.h"
#include "pets/actions/custom_action_scene_switcher.h"

void PetsActionsStartUp::Run() {
  if (engine::ComponentRegistry::Find("ClickSlotToSwitchScene")) return;
  engine::ComponentRegistry::Register<Sandbox::ClickSlotToSwitchScene>("ClickSlotToSwitchScene");
  engine::ComponentRegistry::Register<Sandbox::CustomActionSceneSwitcher>("CustomActionSceneSwitcher");
}
