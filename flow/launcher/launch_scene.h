#pragma once
// The launch scene as the launcher executable builds it: an overlay canvas with the English and
// Chinese panels (a bar with its fill, the walking figure, the loading text), the version label
// and the start-up driver wired to them.

#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/unity_game_launcher.h"

namespace LaunchScene {

struct Parts {
  UnityGameLauncher* launcher = nullptr;
  LaunchSceneScript* panel = nullptr;
};

// Builds the scene's objects in the active scene.
Parts Build();

}  // namespace LaunchScene
