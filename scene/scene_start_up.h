#pragma once
// The scene runtime's start-up: the object behaviours it drives and the content names of its
// components (the scene camera and its slide controller, light, sky and weather, the in-scene lists
// and the doll and pet picker).

namespace Sandbox {

class SceneStartUp {
 public:
  // Once; later calls change nothing.
  static void Run();
};

}  // namespace Sandbox
