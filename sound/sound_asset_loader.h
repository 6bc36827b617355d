#pragma once
// What the sound library needs from asset delivery: sound asset documents by content path, audio
// clips, the mixer groups inside the mixer asset and built-in resources. The asset-delivery facade
// fills this interface; tests serve assets from memory.

#include <memory>
#include <optional>
#include <string>

namespace QVLibraryUnitySound {

// A loaded audio clip as the sound data sees it. The engine's audio layer adapts its clips to it.
class IAudioClip {
 public:
  virtual ~IAudioClip() = default;
  virtual const std::string& GetName() const = 0;
  virtual float GetLength() const = 0;  // seconds
};

// A mixer group of the mixer asset ("Master", "BGM", "SFX", "VO").
class IAudioMixerGroup {
 public:
  virtual ~IAudioMixerGroup() = default;
  virtual const std::string& GetName() const = 0;
};

class ISoundAssetLoader {
 public:
  virtual ~ISoundAssetLoader() = default;
  // The JSON document of the sound asset at the content path; none when absent.
  virtual std::optional<std::string> LoadAssetText(const std::string& path) = 0;
  // The JSON document of the built-in resource of that name ("SoundGlobalSetting"); none when absent.
  virtual std::optional<std::string> LoadResourceText(const std::string& name) = 0;
  virtual std::shared_ptr<IAudioClip> LoadAudioClip(const std::string& path) = 0;
  // The group named `groupName` inside the mixer asset at `mixerPath`.
  virtual std::shared_ptr<IAudioMixerGroup> LoadMixerGroup(const std::string& mixerPath,
                                                           const std::string& groupName) = 0;
};

}  // namespace QVLibraryUnitySound
