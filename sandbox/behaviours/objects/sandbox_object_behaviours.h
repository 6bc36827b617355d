#pragma once
// Registers the drag, place, ground and scroll-list behaviour classes with the behaviour registry;
// the game image runs it at start-up.

namespace Sandbox {

struct SandboxObjectBehaviours {
  static void RegisterClasses();
  static void UnregisterClasses();
};

}  // namespace Sandbox
