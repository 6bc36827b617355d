// Entry point of the game's code image, called by the launcher once the image is loaded.
// Answers 0 when the image is ready.

#include "flow/pages/pages_start_up.h"
#include "sandbox/sandbox_start_up.h"
#include "scene/scene_start_up.h"

extern "C" __attribute__((visibility("default"))) int MossfoldGameImageEntry() {
  Sandbox::SandboxStartUp::Run();
  Sandbox::SceneStartUp::Run();
  PagesStartUp::Run();
  return 0;
}
