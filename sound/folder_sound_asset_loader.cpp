/*
 * Turns content paths and names into text, clips and mixer groups. Asset text and clips go through
 * FileOf, which joins the path to the root folder, while resource text and mixer groups come from
 * the engine and do not touch that folder. Of these, only clips are cached here.
 */
#include "sound/folder_sound_asset_loader.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_settings.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace QVLibraryUnitySound {
namespace {

constexpr const char* kTag = "QVSound";

}  // namespace

std::optional<std::filesystem::path> FolderSoundAssetLoader::FileOf(const std::string& path) const {
  // The test must precede the join: with std::filesystem an absolute right-hand path would replace
  // root_ altogether.
  if (!engine::IsContainedRelativePath(path)) {
    engine::Log::Error(engine::Tagged(kTag, "sound asset path '" + path + "' leaves the content folder"));
    return std::nullopt;
  }
  return root_ / path;
}

std::optional<std::string> FolderSoundAssetLoader::LoadAssetText(const std::string& path) {
  std::optional<std::filesystem::path> file = FileOf(path);
  if (!file) return std::nullopt;
  return engine::ReadFile(*file);
}

std::optional<std::string> FolderSoundAssetLoader::LoadResourceText(const std::string& name) {
  engine::TextAsset* text = engine::Resources::LoadText(name);
  if (!text) return std::nullopt;
  return text->Bytes();
}

std::shared_ptr<engine::AudioClip> FolderSoundAssetLoader::LoadAudioClip(const std::string& path) {
  auto it = clips_.find(path);
  if (it != clips_.end()) return it->second;
  std::shared_ptr<engine::AudioClip> clip;
  if (std::optional<std::filesystem::path> file = FileOf(path)) clip = engine::AudioClip::Load(*file);
  // A null clip is stored too, so a path that failed is not tried or logged a second time.
  clips_.emplace(path, clip);
  return clip;
}

std::shared_ptr<engine::AudioMixerGroup> FolderSoundAssetLoader::LoadMixerGroup(
    const std::string&, const std::string& groupName) {
  return engine::AudioSettings::Mixer().FindGroup(groupName);
}

}  // namespace QVLibraryUnitySound
