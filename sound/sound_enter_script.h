#pragma once
// Creates the sound host when the application starts, before the first scene is loaded.

namespace QVLibraryUnitySound {

class QVSoundScript;

class SoundEnterScript {
 public:
  static constexpr const char* kHostObjectName = "QV_Audio_2D";

  // A scene object "QV_Audio_2D" with the initialised library host on it.
  static QVSoundScript* SoundObjectInit();
  // Has the engine run SoundObjectInit once per start, before the first scene loads. The launcher
  // calls it before the engine starts (load hooks are registered anew for every run).
  static void RegisterRunOnLoad();
};

}  // namespace QVLibraryUnitySound
