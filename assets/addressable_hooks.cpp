/*
 * Keeps one process-wide set of callbacks and a time-out: the setters replace the values, the
 * other calls read them at the moment of use. Setting an empty callback uninstalls that hook
 * again.
 */
#include "assets/addressable_hooks.h"

namespace OSTREL::Addressable {
namespace {

struct Hooks {
  AddressableHooks::SpaceCheck space;
  AddressableHooks::Tracker tracker;
  double timeout = 30.0;
};

// Built on the first call, so a hook can be installed even from another file's static initialiser.
Hooks& State() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void AddressableHooks::SetRequireSpace(SpaceCheck check) { State().space = std::move(check); }

bool AddressableHooks::RequireSpace(int64_t bytes) { return !State().space || State().space(bytes); }

void AddressableHooks::SetTrack(Tracker tracker) { State().tracker = std::move(tracker); }

void AddressableHooks::Track(const std::string& eventName, EHotUpdateAction action, const std::string& fileName,
                             const std::string& reason, int64_t byteCount) {
  if (State().tracker) State().tracker(eventName, action, fileName, reason, byteCount);
}

double AddressableHooks::Timeout() { return State().timeout; }

void AddressableHooks::SetTimeout(double seconds) { State().timeout = seconds; }

}  // namespace OSTREL::Addressable
