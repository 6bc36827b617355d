/*
 * Keeps one callable in a function-local static that installing, testing and sending all reach
 * through the same accessor, and names the current page from the scene model.
 */
#include "state/sandbox_analytics.h"

#include "engine/arch/i_architecture.h"
#include "state/page_number.h"
#include "state/scene_model.h"

namespace Sandbox {

namespace {

// Built on the first call, so installing a tracker does not depend on the initialisation order of
// other source files.
SandboxAnalytics::Tracker& Installed() {
  static SandboxAnalytics::Tracker tracker;
  return tracker;
}

}  // namespace

void SandboxAnalytics::SetTracker(Tracker tracker) { Installed() = std::move(tracker); }

bool SandboxAnalytics::HasTracker() { return static_cast<bool>(Installed()); }

void SandboxAnalytics::Track(const std::string& eventName, const std::vector<std::string>& values) {
  if (Installed()) Installed()(eventName, values);
}

std::string SandboxAnalytics::CurrentPage(engine::arch::IArchitecture* architecture) {
  // Without an architecture or a scene model, the result is the name of PageNumber::None.
  const auto* scene = architecture ? architecture->GetModel<SceneModel>() : nullptr;
  return PageNumberName(scene ? scene->currentScene() : PageNumber::None);
}

}  // namespace Sandbox
