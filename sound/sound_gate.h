#pragma once
// The sound side of the game's audio system: the gate every sound of the game's facade passes, open
// while the scene allows sound (and always for loading-screen sounds), and the scene's two ambience
// slots. The audio system of the game's architecture derives from it and installs the way to find
// it at start-up; the facade looks the gate up on every call, as it would ask the architecture.

#include <functional>
#include <optional>

#include "engine/core/ref.h"
#include "sound/execute_sound_event_return_data.h"
#include "sound/sound_info.h"

class EnvironmentSounds;

class SoundGate {
 public:
  using Resolver = std::function<SoundGate*()>;

  virtual ~SoundGate() = default;

  // How the facade finds the gate; an empty resolver uninstalls it.
  static void Install(Resolver resolver);
  // None while nothing is installed or the resolver answers none.
  static SoundGate* Current();

  // The library's record of the new execution when the request is a loading sound or the scene
  // allows sound; none otherwise (the request is dropped, not queued) and for a missing event.
  virtual std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info);
  // Closes the gate until the game opens it again, and forgets both ambience components.
  virtual void StartLoadingCurtain();

  // True when made.
  bool SceneLoadedCanPlaySound = true;
  // Filled, the first free one first, by the ambience components created since the last curtain.
  engine::Ref<EnvironmentSounds> environmentSounds;
  engine::Ref<EnvironmentSounds> environmentSounds2;
};
