#include "panels/panels_start_up.h"

#include "engine/core/component_registry.h"
#include "panels/game_setting_script.h"
#include "engine/ui/button.h"
#include "panels/tester_tools.h"
#include "panels/toolkit/daddy.h"
#include "panels/toolkit/fps_counter.h"
#include "panels/toolkit/light_2d_render_feature.h"
#include "panels/toolkit/light_flicker_custom.h"
#include "panels/wrap_layout.h"

void PanelsStartUp::Run() {
  // The settings panel's template lays its buttons out with its own wrapping layout.
  if (!engine::ComponentRegistry::Find("WrapLayout")) engine::ComponentRegistry::Register<WrapLayout>("WrapLayout");
  GameSettingManager::SetHost(&SettingsPanelHost::Installed());
  // Every camera draws its scene's 2D lights through the light feature, made once for the run.
  if (!engine::ComponentRegistry::Find("LightFlickerCustom"))
    engine::ComponentRegistry::Register<LightFlickerCustom>("LightFlickerCustom");
  static auto* lights = new Light2DRenderFeature;  // lives to the end of the run
  if (Light2DRenderFeature::Instance != lights) lights->Create();
  // The testers' tools: their templates' components, the debug column's hook and, in a tester
  // build, the log window and the column's buttons.
  if (!engine::ComponentRegistry::Find("Button")) engine::ComponentRegistry::Register<engine::Button>("Button");
  if (!engine::ComponentRegistry::Find("FPSCounter"))
    engine::ComponentRegistry::Register<DebugTools::FPSCounter>("FPSCounter");
  if (!engine::ComponentRegistry::Find("Daddy")) engine::ComponentRegistry::Register<Daddy>("Daddy");
  TesterTools::Install();
}
