#pragma once
// What the sandbox needs once when the application starts: its component types named for content
// files, and the start-up time of the sandbox settings.

namespace Sandbox {

class SandboxStartUp {
 public:
  // Registers the sandbox's content components ("SandboxObject", "SandboxSlot", "SandboxWorld",
  // "SandboxWorldCanvasAdapter", "PlaceToPlayParticle"), installs the registry's and the masking's
  // hooks and runs SandboxSettings::Init. Run by the game's
  // code image when it is loaded; running it again changes nothing but the start-up time.
  static void Run();
  // Points the object's record hooks (marking, resetting, dirty marks, rebuilding in a holder) at
  // the object system.
  static void InstallSaveHooks();
};

}  // namespace Sandbox
