#pragma once
// Registers the drag, place and ground behaviour classes with the behaviour registry; the game
// image runs it at start-up.

namespace Sandbox {

struct SandboxObjectBehaviours {
  static void RegisterClasses();
  static void UnregisterClasses();
};

}  // namespace Sandbox
