#include "panels/panels_start_up.h"

#include "engine/core/component_registry.h"
#include "panels/game_setting_script.h"
#include "panels/wrap_layout.h"

void PanelsStartUp::Run() {
  // The settings panel's template lays its buttons out with its own wrapping layout.
  if (!engine::ComponentRegistry::Find("WrapLayout")) engine::ComponentRegistry::Register<WrapLayout>("WrapLayout");
  GameSettingManager::SetHost(&SettingsPanelHost::Installed());
}
