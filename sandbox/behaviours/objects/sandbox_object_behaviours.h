#pragma once
// Registers the drag, place and ground behaviour classes with the behaviour registry.

namespace Sandbox {

struct SandboxObjectBehaviours {
  static void RegisterClasses();
  static void UnregisterClasses();
};

}  // namespace Sandbox
