#pragma once
// Serves the sound assets from a folder of content (the packaged content, or a test's folder):
// sound documents and clips by content path below the folder, mixer groups from the engine's
// mixer, built-in resources from the engine's resources. Decoded clips are kept for the run, so a
// path decodes once.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "sound/sound_asset_loader.h"

namespace QVLibraryUnitySound {

class FolderSoundAssetLoader : public ISoundAssetLoader {
 public:
  explicit FolderSoundAssetLoader(std::filesystem::path root) : root_(std::move(root)) {}

  // None for a path that would leave the folder (logged) or a missing file.
  std::optional<std::string> LoadAssetText(const std::string& path) override;
  std::optional<std::string> LoadResourceText(const std::string& name) override;
  // A clip that cannot be read or decoded is reported once and then answered none.
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) override;
  // The engine mixer has the groups of the mixer asset ("Master", "BGM", "SFX", "VO").
  std::shared_ptr<engine::AudioMixerGroup> LoadMixerGroup(const std::string& mixerPath,
                                                          const std::string& groupName) override;

  const std::filesystem::path& Root() const { return root_; }

 private:
  // The file of a content path; none (logged) for a path that leaves the folder.
  std::optional<std::filesystem::path> FileOf(const std::string& path) const;

  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
};

}  // namespace QVLibraryUnitySound
