#include "flow/pages/pages_start_up.h"

#include <memory>

#include "engine/core/component_registry.h"
#include "flow/page_change_services.h"
#include "engine/skeleton/skeleton_animation.h"
#include "flow/pages/game_launch.h"
#include "flow/pages/loading_curtain.h"
#include "flow/pages/p001_npc.h"
#include "flow/pages/p001_spine.h"
#include "flow/pages/p100_welcome.h"
#include "flow/pages/p101_main.h"
#include "flow/pages/p102_building.h"
#include "flow/pages/p103_building.h"
#include "flow/pages/sandbox_scene.h"
#include "scene/npc_picker_hook.h"
#include "scene/sandbox_scroll_list_npc.h"

namespace {

engine::Wait AsWait(const std::shared_ptr<Framework::Operation>& operation) {
  if (!operation) return engine::NextFrame{};
  return std::shared_ptr<engine::CustomYieldInstruction>(operation);
}

}  // namespace

void PagesStartUp::Run() {
  Framework::PageChangeServices::presentCurtain = [] { return AsWait(LoadingCurtain::instance()->Present()); };
  Framework::PageChangeServices::dismissCurtain = [] { return AsWait(LoadingCurtain::instance()->Dismiss()); };
  Sandbox::NpcPickerHook::initHumanAndPetList = [] {
    if (Sandbox::SandboxScrollListNpc* picker = Sandbox::SandboxScrollListNpc::instance()) picker->InitHumanAndPetList();
  };
  if (engine::ComponentRegistry::Find("SandboxScene")) return;
  engine::ComponentRegistry::Register<SandboxScene>("SandboxScene");
  engine::ComponentRegistry::Register<GameLaunch>("GameLaunch");
  engine::ComponentRegistry::Register<P100Welcome>("P100Welcome");
  engine::ComponentRegistry::Register<P101Main>("P101Main");
  engine::ComponentRegistry::Register<P102Building>("P102Building");
  engine::ComponentRegistry::Register<P103building>("P103building");
  engine::ComponentRegistry::Register<P001Spine>("P001Spine");
  engine::ComponentRegistry::Register<P001Npc>("P001Npc");
  if (!engine::ComponentRegistry::Find("SkeletonAnimation"))
    engine::ComponentRegistry::Register<engine::SkeletonAnimation>("SkeletonAnimation");
}
