#pragma once
// Where the sandbox's analytics events go: the analytics client of the platform services sits above
// this library and installs its tracking here at start-up; until then events are dropped.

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
  static void Track(const std::string& eventName, const std::vector<std::string>& values);
  // The member name of the scene model's current page, the first value of "interact".
  static std::string CurrentPage(engine::arch::IArchitecture* architecture);
};

}  // namespace Sandbox
