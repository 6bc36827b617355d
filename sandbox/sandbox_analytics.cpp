/*
 * Forwards each event to a single replaceable callback, held in a function-local static so that it
 * exists even when used during static initialisation.
 */
#include "sandbox/sandbox_analytics.h"

namespace Sandbox {

namespace {

SandboxAnalytics::Tracker& Installed() {
  static SandboxAnalytics::Tracker tracker;
  return tracker;
}

}  // namespace

void SandboxAnalytics::SetTracker(Tracker tracker) { Installed() = std::move(tracker); }

void SandboxAnalytics::Track(const std::string& eventName, const std::vector<std::string>& values) {
  if (Installed()) Installed()(eventName, values);
}

}  // namespace Sandbox
