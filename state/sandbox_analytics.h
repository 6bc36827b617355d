#pragma once
// The game's one analytics route: the page changes, the sandbox, the pages and every toy send their
// events here. It lives with the game state, below every layer that sends, and is carried once by
// the launcher; the platform layer fills it with the analytics client at start-up (see
// PlatformServices::InstallAnalytics). Until then events are dropped.

#include <functional>
#include <string>
#include <vector>

namespace engine::arch {
class IArchitecture;
}

namespace Sandbox {

class SandboxAnalytics {
 public:
  using Tracker = std::function<void(const std::string& eventName, const std::vector<std::string>& values)>;

  // An empty tracker uninstalls it.
  static void SetTracker(Tracker tracker);
  static bool HasTracker();
  static void Track(const std::string& eventName, const std::vector<std::string>& values);
  // The member name of the scene model's current page, the first value of "interact".
  static std::string CurrentPage(engine::arch::IArchitecture* architecture);
};

}  // namespace Sandbox
