#pragma once
// The front door of the sound library (the game's one-call facade of the same simple name lives
// in the global namespace and calls this one). This part loads the library's assets through the
// installed asset loader.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/json_fields.h"
#include "sound/sound_asset.h"
#include "sound/sound_asset_loader.h"
#include "sound/sound_environment.h"

namespace QVLibraryUnitySound {

class ContainerBase;

// Makes the object a document describes; containers follow their stored type.
template <class T>
struct SoundAssetFactory {
  static std::shared_ptr<T> Create(const engine::Json&) { return std::make_shared<T>(); }
};
template <>
struct SoundAssetFactory<ContainerBase> {
  static std::shared_ptr<ContainerBase> Create(const engine::Json& document);
};

class SoundManager {
 public:
  // The asset of type T at the content path, read from its JSON document; none when absent or
  // damaged (reported).
  template <class T>
  static std::shared_ptr<T> LoadAsset(const std::string& path) {
    static_assert(std::is_base_of_v<SoundAsset, T>);
    std::optional<engine::Json> document = LoadDocument(path);
    if (!document) return nullptr;
    std::shared_ptr<T> asset = SoundAssetFactory<T>::Create(*document);
    if (!asset) {
      ReportUnknownKind(path);
      return nullptr;
    }
    asset->ReadJson(*document);
    asset->SetAssetPath(path);
    asset->OnAfterDeserialize();
    return asset;
  }

  // None for an empty path.
  static std::shared_ptr<IAudioClip> LoadAudioClip(const std::string& path);
  static std::shared_ptr<IAudioMixerGroup> GetAssetBundleSubAssetByPathAndName(
      const std::string& path, const std::string& subAssetName);
  static void PreloadQVSoundResources();

 private:
  static std::optional<engine::Json> LoadDocument(const std::string& path);
  static void ReportUnknownKind(const std::string& path);
};

}  // namespace QVLibraryUnitySound
