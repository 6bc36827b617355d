#pragma once
// Registers the scene runtime's components, so that scene content can name them.

namespace Sandbox {

class SceneStartUp {
 public:
  // Once; later calls change nothing.
  static void Run();
};

}  // namespace Sandbox
