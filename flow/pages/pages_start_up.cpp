/*
 * Connects lower layers to the pages by filling static hooks with small functions, then registers
 * the page scripts by name. The hooks are filled on each run, while the registrations happen once,
 * guarded by the SandboxScene name. The curtain and picker functions look up their instance when
 * they are called, so neither object has to exist at start-up.
 */
#include "flow/pages/pages_start_up.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_components.h"
#include "flow/button_clickable.h"
#include "flow/launcher/zk_application.h"
#include "flow/page_change_services.h"
#include "flow/touch_event_trigger.h"
#include "flow/pages/game_launch.h"
#include "flow/pages/homebtn.h"
#include "flow/pages/init_debug_buttons.h"
#include "flow/pages/loading_curtain.h"
#include "flow/pages/p001_npc.h"
#include "flow/pages/p001_spine.h"
#include "flow/pages/p100_welcome.h"
#include "flow/pages/p101_main.h"
#include "flow/pages/p102_building.h"
#include "flow/pages/p103_building.h"
#include "flow/pages/p104_building.h"
#include "flow/pages/p105_building.h"
#include "flow/pages/p106_building.h"
#include "flow/pages/p150_building.h"
#include "flow/pages/platform_hooks.h"
#include "flow/pages/sandbox_scene.h"
#include "flow/pages/ui_button_map.h"
#include "flow/pages/ui_button_map_item.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "scene/npc_picker_hook.h"
#include "scene/sandbox_scroll_list_npc.h"

namespace {

// Turns a curtain operation into something a coroutine can wait on. With no operation the wait is
// a single frame, so the page change still goes on.
engine::Wait AsWait(const std::shared_ptr<Framework::Operation>& operation) {
  if (!operation) return engine::NextFrame{};
  return std::shared_ptr<engine::CustomYieldInstruction>(operation);
}

// The picker's tabs and close button take taps and wait at the click gate like the page's buttons;
// the doll limit follows the debug tools' count.
void FillPickerHooks() {
  using Hooks = Sandbox::SandboxScrollListNpcHooks;
  Hooks::addTap = [](engine::GameObject* target, std::function<void()> onTap) {
    // The tap handler takes no arguments, so the listener drops the clicked object and the touch
    // data. It owns the moved handler for as long as the trigger keeps the listener.
    TouchEventTrigger::Get(target)->onClick.Add(
        [onTap = std::move(onTap)](engine::GameObject*, const std::shared_ptr<TouchEventData>&) { onTap(); });
  };
  Hooks::canClick = [] { return ButtonClickable::canClick(); };
  Hooks::lockClicks = [] { return ButtonClickable::Lock(); };
  // Reads the count at each call, so a change made in the debug tools takes effect without filling
  // the hook again.
  Sandbox::ScrollListHooks::npcMaxCount = [] { return InitDebugButtons::npcMaxCount; };
}

}  // namespace

void PagesStartUp::Run() {
  PlatformServices::InstallAnalytics();
  FillPickerHooks();
  Framework::PageChangeServices::presentCurtain = [] { return AsWait(LoadingCurtain::instance()->Present()); };
  Framework::PageChangeServices::dismissCurtain = [] { return AsWait(LoadingCurtain::instance()->Dismiss()); };
  Sandbox::NpcPickerHook::initHumanAndPetList = [] {
    // A page may ask for the lists while no picker exists; the request then does nothing.
    if (Sandbox::SandboxScrollListNpc* picker = Sandbox::SandboxScrollListNpc::instance()) picker->InitHumanAndPetList();
  };
  // The page base makes the host's receiver from its template when the launcher made none.
  ZKApplication::Register();
  // Everything above only replaces hooks and may be repeated. The names below must be registered
  // once, so a new component belongs after this line.
  if (engine::ComponentRegistry::Find("SandboxScene")) return;
  engine::ComponentRegistry::Register<SandboxScene>("SandboxScene");
  engine::ComponentRegistry::Register<GameLaunch>("GameLaunch");
  engine::ComponentRegistry::Register<P100Welcome>("P100Welcome");
  engine::ComponentRegistry::Register<P101Main>("P101Main");
  engine::ComponentRegistry::Register<P102Building>("P102Building");
  engine::ComponentRegistry::Register<P150Building>("P150Building");
  engine::ComponentRegistry::Register<P105Building>("P105Building");
  engine::ComponentRegistry::Register<P106Building>("P106Building");
  engine::ComponentRegistry::Register<P103building>("P103building");
  engine::ComponentRegistry::Register<P104Building>("P104Building");
  engine::ComponentRegistry::Register<P001Spine>("P001Spine");
  engine::ComponentRegistry::Register<P001Npc>("P001Npc");
  engine::ComponentRegistry::Register<UIButtonMap>("UIButtonMap");
  engine::ComponentRegistry::Register<UIButtonMapItem>("UIButtonMapItem");
  engine::ComponentRegistry::Register<Homebtn>("Homebtn");
  engine::RegisterSkeletonComponents();
}
