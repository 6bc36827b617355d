#pragma once
// Where the make-up behaviours tell a higher folder that a tool was used on a doll: each lipstick
// or hair dye that colours a doll, each face painting put on, with the tool and the doll's slot.
// The first-use star fills it while it lives; without a listener a use tells nobody.

#include <functional>

namespace Sandbox {

class SandboxObject;
class SandboxSlot;

class FirstUseHook {
 public:
  using Listener = std::function<void(SandboxObject* tool, SandboxSlot* receiver)>;

  static void Set(Listener listener);
  static void Raise(SandboxObject* tool, SandboxSlot* receiver);
};

}  // namespace Sandbox
