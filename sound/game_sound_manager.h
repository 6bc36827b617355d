#pragma once
// The game's one call for sound (not the sound library's class of the same name, which lives in
// QVLibraryUnitySound): every button, panel and scene object plays a sound event by name here. The
// request goes as a SoundInfo to the audio system's gate, which decides whether it sounds.
//
//   SoundManager::PlaySound("Common_Bounce");
//   auto record = SoundManager::PlaySound("Music_Start", std::nullopt);
//   SoundManager::PlaySound("Music_Stop", record);  // stops exactly what the first call started

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sound/execute_sound_event_return_data.h"

class SoundManager {
 public:
  // Nothing for an empty name. `parent` takes the event's 3D sounds; a loading sound passes the gate
  // while a scene loads.
  static void PlaySound(const std::string& eventName, const engine::Ref<engine::Transform>& parent = {},
                        bool isLoadingSound = false);
  // The same with an earlier execution's record (or none), answering the library's new record; none
  // for an empty name, a request the gate drops and a missing event.
  static std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(
      const std::string& eventName,
      const std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData>& data,
      const engine::Ref<engine::Transform>& parent = {}, bool isLoadingSound = false);

  // Lets the foundation library's scene helpers (the click bounce) play their sounds through here;
  // the launcher calls it once at start-up.
  static void ServeSceneHelpers();
};
