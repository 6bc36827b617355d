#pragma once
// The folder layout of the sound assets under the root path of the global settings, and the
// naming of new containers and events.

#include <array>
#include <string>
#include <utility>

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

struct DefaultEventData {
  const char* defaultName;
  ExecuteSoundType defaultType;
};

class SoundFileUtil {
 public:
  static constexpr std::array<const char*, 3> AudioMixerGroupNameArray = {"BGM", "SFX", "VO"};
  static constexpr const char* masterGroupName = "Master";
  static constexpr std::array<DefaultEventData, 4> defaultEventAssetArray = {{
      {"MuteBGM.asset", ExecuteSoundType::MuteBGM},
      {"UnMuteBGM.asset", ExecuteSoundType::UnMuteBGM},
      {"MuteOther.asset", ExecuteSoundType::MuteOther},
      {"UnMuteOther.asset", ExecuteSoundType::UnMuteOther},
  }};
  // Default container names by ContainerType 0 to 9.
  static constexpr std::array<const char*, 10> containerNameArray = {"Root",
                                                                     "MixerContainer",
                                                                     "SwitchContainer",
                                                                     "RandomContainer",
                                                                     "SequenceContainer",
                                                                     "BlendContainer",
                                                                     "SoundSfxContainer",
                                                                     "SoundVoiceContainer",
                                                                     "SoundEmptyContainer",
                                                                     "BGMContainer"};

  static std::string RootPath();
  static std::string GetContainerFolder();     // root + "QVSound/Containers/"
  static std::string GetEventFolder();         // root + "QVSound/Events/"
  static std::string GetAudioMixerFolder();    // root + "QVSound/AudioMixers/"
  static std::string SoundMixerPath();         // mixer folder + "SoundMixer.mixer"
  static std::string QVSoundResourecesPath();  // container folder + "QVSoundResources.asset"

  // "" for a type without a default name.
  static std::string GetContainerName(ContainerType type);
  // (asset path, element name) of a new container; an empty name takes the type's default name.
  static std::pair<std::string, std::string> GetContainerPath(ContainerType type,
                                                              const std::string& defaultName);
  // (asset path, element name) of a new event; an empty name becomes "SoundEvent".
  static std::pair<std::string, std::string> GetSoundEventPath(const std::string& defaultName);
  // A name ending in a number N becomes the stem with N+1; any other name gets "0" appended.
  static std::pair<std::string, std::string> GetContainerPath(const std::string& folder,
                                                              const std::string& name);
};

}  // namespace QVLibraryUnitySound
