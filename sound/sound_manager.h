#pragma once
// The front door of the sound library (the game's one-call facade of the same simple name lives
// in the global namespace and calls this one): sound events by name, and the loading of the
// library's assets through the installed asset loader.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sound/execute_sound_event_return_data.h"
#include "sound/sound_asset.h"
#include "sound/sound_asset_loader.h"
#include "sound/sound_environment.h"

namespace QVLibraryUnitySound {

class ContainerBase;
class SoundEvent;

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
  // Plays the sound event of that name on the library host, its 3D sounds under `parent`; an
  // earlier execution's record addresses the instances it started. None for an empty name, and
  // for an event that does not exist (reported). An event found once is taken from the cache
  // while it exists.
  static std::optional<ExecuteSoundEventReturnData> ExecuteEvent(
      const std::string& eventName, const engine::Ref<engine::Transform>& parent = {},
      const ExecuteSoundEventReturnData* returnData = nullptr);
  // Loads the root asset; the launcher calls it once during start-up.
  static void PreloadQVSoundResources();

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

  // None for an empty path. The source it is meant for plays no part.
  static std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path);
  static std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path,
                                                          engine::AudioSource* source);
  // The named group inside the mixer asset at the path.
  static std::shared_ptr<engine::AudioMixerGroup> GetAssetBundleSubAssetByPathAndName(
      const std::string& path, const std::string& subAssetName);
  // Clips stay loaded for the run: nothing is unloaded.
  static void UnLoadAsset(engine::AudioSource*) {}

  // Forwarded to the library host.
  static void ReleaseAllInActiveAudioClips();
  static std::vector<engine::AudioSource*> GetAudioSourceByContainerCacheID(int id);
  static bool IsBGMMute();
  static bool IsOtherMute();
  // The audio source of the oldest live instance the named event started on the library host
  // (its play sub-events' containers and their children), so that a caller can listen to what it
  // plays; none for an unknown event, without a host, before the first frame after the event ran
  // and once its sounds have ended.
  static engine::AudioSource* GetAudioSourceByEventName(const std::string& eventName);

 private:
  static std::optional<engine::Json> LoadDocument(const std::string& path);
  static void ReportUnknownKind(const std::string& path);
  // Events found by name; an entry whose event no longer exists is looked up again.
  static std::map<std::string, std::weak_ptr<SoundEvent>>& m_SoundEvenDic();
  // The named event, from the cache while it exists; none for an unknown name.
  static std::shared_ptr<SoundEvent> FindEvent(const std::string& eventName);
};

}  // namespace QVLibraryUnitySound
