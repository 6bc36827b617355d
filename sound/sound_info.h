#pragma once
// A request of the game's sound facade to the audio system: the event to play, where its 3D sounds
// go, whether it may sound while a scene is loading, and the earlier execution it addresses.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sound/execute_sound_event_return_data.h"

struct SoundInfo {
  std::string eventName;
  engine::Ref<engine::Transform> parent;
  bool isLoadingSound = false;
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> data;

  SoundInfo(std::string eventName, engine::Ref<engine::Transform> parent, bool isLoadingSound,
            std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> data)
      : eventName(std::move(eventName)),
        parent(std::move(parent)),
        isLoadingSound(isLoadingSound),
        data(std::move(data)) {}
};
