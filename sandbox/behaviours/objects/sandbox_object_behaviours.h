#pragma once
// Registers the object behaviour classes (drag, place, ground, make-up tools, contact, hang, pack
// and scroll list) with the behaviour registry; the game image runs it at start-up.

namespace Sandbox {

struct SandboxObjectBehaviours {
  static void RegisterClasses();
  static void UnregisterClasses();
};

}  // namespace Sandbox
