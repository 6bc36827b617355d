// Entry point of the game's code image, called by the launcher once the image is loaded: names
// the image's component types for the content files and installs its services. Answers 0 when
// the image is ready.

#include "app/game_page_changes.h"
#include "config/content_table_byte_source.h"
#include "engine/core/component_registry.h"
#include "flow/input_components.h"
#include "flow/pages/game_launch.h"
#include "flow/pages/pages_start_up.h"
#include "flow/view_framework_setup.h"
#include "sandbox/sandbox_start_up.h"
#include "scene/scene_start_up.h"

extern "C" __attribute__((visibility("default"))) int MossfoldGameImageEntry() {
  static ContentTableByteSource tables;
  ITableByteSource::Install(&tables);
  Framework::RegisterViewFrameworkComponents();
  Framework::InstallViewFrameworkSceneServices();
  GamePageChanges::Install();
  RegisterInputComponents();
  if (!engine::ComponentRegistry::Find("GameLaunch"))
    engine::ComponentRegistry::Register<GameLaunch>("GameLaunch");
  Sandbox::SandboxStartUp::Run();
  Sandbox::SceneStartUp::Run();
  PagesStartUp::Run();
  return 0;
}
