#include "flow/pages/pages_start_up.h"

#include <memory>

#include "engine/core/component_registry.h"
#include "flow/page_change_services.h"
#include "flow/pages/loading_curtain.h"
#include "flow/pages/sandbox_scene.h"

namespace {

engine::Wait AsWait(const std::shared_ptr<Framework::Operation>& operation) {
  if (!operation) return engine::NextFrame{};
  return std::shared_ptr<engine::CustomYieldInstruction>(operation);
}

}  // namespace

void PagesStartUp::Run() {
  Framework::PageChangeServices::presentCurtain = [] { return AsWait(LoadingCurtain::instance()->Present()); };
  Framework::PageChangeServices::dismissCurtain = [] { return AsWait(LoadingCurtain::instance()->Dismiss()); };
  if (engine::ComponentRegistry::Find("SandboxScene")) return;
  engine::ComponentRegistry::Register<SandboxScene>("SandboxScene");
}
