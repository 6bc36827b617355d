#pragma once
// Registers the character behaviour classes with the behaviour registry; the game image runs it at
// start-up.

namespace Sandbox {

struct SandboxCharacterBehaviours {
  static void RegisterClasses();
  static void UnregisterClasses();
};

}  // namespace Sandbox
