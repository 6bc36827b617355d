#pragma once
// What the sound library needs from asset delivery: sound asset documents by content path, audio
// clips, the mixer groups inside the mixer asset and built-in resources. Until the asset-delivery
// facade serves them, a folder of the packaged content does (FolderSoundAssetLoader); tests serve
// assets from memory.

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"

namespace QVLibraryUnitySound {

class ISoundAssetLoader {
 public:
  virtual ~ISoundAssetLoader() = default;
  // The JSON document of the sound asset at the content path; none when absent.
  virtual std::optional<std::string> LoadAssetText(const std::string& path) = 0;
  // The JSON document of the built-in resource of that name ("SoundGlobalSetting"); none when absent.
  virtual std::optional<std::string> LoadResourceText(const std::string& name) = 0;
  // The same clip object for the same path while it is loaded; none when absent.
  virtual std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) = 0;
  // The group named `groupName` inside the mixer asset at `mixerPath`.
  virtual std::shared_ptr<engine::AudioMixerGroup> LoadMixerGroup(const std::string& mixerPath,
                                                                  const std::string& groupName) = 0;
};

}  // namespace QVLibraryUnitySound
