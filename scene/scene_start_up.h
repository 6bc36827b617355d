#pragma once
// The scene runtime's start-up: the object behaviours it drives and the content names of the scene
// camera and its slide controller.

namespace Sandbox {

struct SceneStartUp {
  static void Run();
};

}  // namespace Sandbox
