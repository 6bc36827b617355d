#include "panels/panels_start_up.h"

#include "engine/core/component_registry.h"
#include "panels/game_setting_script.h"
#include "panels/tester_tools.h"
#include "panels/toolkit/light_2d_render_feature.h"
#include "panels/toolkit/shape_optimization_helper.h"
#include "panels/toolkit/toolkit_components.h"
#include "panels/wrap_layout.h"

void PanelsStartUp::Run() {
  // The settings panel's template lays its buttons out with its own wrapping layout.
  if (!engine::ComponentRegistry::Find("WrapLayout")) engine::ComponentRegistry::Register<WrapLayout>("WrapLayout");
  GameSettingManager::SetHost(&SettingsPanelHost::Installed());
  // Every camera draws its scene's 2D lights through the light feature, made once for the run.
  RegisterToolkitComponents();
  static auto* lights = new Light2DRenderFeature;  // lives to the end of the run
  if (Light2DRenderFeature::Instance != lights) lights->Create();
  // The dolls' traced colliders are thinned by the toolkit's optimizer.
  Collider2DOptimization::PolygonColliderOptimizerTool::Install();
  // The testers' tools: their templates' components, the debug column's hook and, in a tester
  // build, the log window and the column's buttons.
  TesterTools::Install();
}
