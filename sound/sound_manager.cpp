/*
 * Resolves event names to sound events and hands them to the running host, and loads assets
 * through the installed loader. Name lookups share a cache of weak references, with the root
 * resources as the fallback. Queries that need the host return an empty result without one, except
 * the mute states, which then come from the saved game data.
 */
#include "sound/sound_manager.h"

#include "engine/core/log.h"
#include "sound/container_base.h"
#include "sound/game_save_cache.h"
#include "sound/play_container_manager.h"
#include "sound/qv_sound_resources.h"
#include "sound/qv_sound_script.h"
#include "sound/sound_event.h"
#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

std::shared_ptr<ContainerBase> SoundAssetFactory<ContainerBase>::Create(const engine::Json& document) {
  auto it = document.find("mContainerType");
  // A missing or non-integer type gives null, which LoadAsset reports as an unknown kind.
  if (it == document.end() || !it->is_number_integer()) return nullptr;
  return ContainerBase::Create(static_cast<ContainerType>(it->get<int32_t>()));
}

std::optional<engine::Json> SoundManager::LoadDocument(const std::string& path) {
  ISoundAssetLoader* loader = SoundEnvironment::AssetLoader();
  // A missing loader, an empty path or absent text returns none silently; only text that fails to
  // parse into an object is logged.
  if (!loader || path.empty()) return std::nullopt;
  std::optional<std::string> text = loader->LoadAssetText(path);
  if (!text) return std::nullopt;
  engine::Json document = engine::Json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    engine::Log::Error(engine::Tagged("QVSound", "sound asset " + path + " is not a JSON object"));
    return std::nullopt;
  }
  return document;
}

void SoundManager::ReportUnknownKind(const std::string& path) {
  engine::Log::Error(engine::Tagged("QVSound", "sound asset " + path + " has an unknown kind"));
}

std::shared_ptr<engine::AudioClip> SoundManager::LoadAudioClip(const std::string& path) {
  ISoundAssetLoader* loader = SoundEnvironment::AssetLoader();
  if (!loader || path.empty()) return nullptr;
  return loader->LoadAudioClip(path);
}

std::shared_ptr<engine::AudioMixerGroup> SoundManager::GetAssetBundleSubAssetByPathAndName(
    const std::string& path, const std::string& subAssetName) {
  ISoundAssetLoader* loader = SoundEnvironment::AssetLoader();
  if (!loader) return nullptr;
  return loader->LoadMixerGroup(path, subAssetName);
}

// The result is discarded because the call is made only to have the root asset loaded before the
// first event needs it.
void SoundManager::PreloadQVSoundResources() { QVSoundResources::instance(); }

std::map<std::string, std::weak_ptr<SoundEvent>>& SoundManager::m_SoundEvenDic() {
  // Weak references keep the cache from extending an event's life; its real owner decides when it
  // goes.
  static std::map<std::string, std::weak_ptr<SoundEvent>> events;
  return events;
}

std::shared_ptr<SoundEvent> SoundManager::FindEvent(const std::string& eventName) {
  std::map<std::string, std::weak_ptr<SoundEvent>>& cache = m_SoundEvenDic();
  std::shared_ptr<SoundEvent> event;
  auto it = cache.find(eventName);
  // lock() yields null once the event has been destroyed, which sends the lookup on to the
  // resources just like a name never seen before.
  if (it != cache.end()) event = it->second.lock();
  if (!event) {
    std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
    event = resources ? resources->GetSoundEventByName(eventName) : nullptr;
    if (event)
      cache[eventName] = event;
    else if (it != cache.end())
      cache.erase(it);
  }
  return event;
}

std::optional<ExecuteSoundEventReturnData> SoundManager::ExecuteEvent(
    const std::string& eventName, const engine::Ref<engine::Transform>& parent,
    const ExecuteSoundEventReturnData* returnData) {
  if (eventName.empty()) return std::nullopt;
  std::shared_ptr<SoundEvent> event = FindEvent(eventName);
  // The event is checked before the host, so a wrong name is reported as such even when no host is
  // running. Both reports go through SoundLog and appear only while it is enabled.
  if (!event) {
    SoundLog::LogError("不存在 " + eventName + " 这个事件,请检查是否写错了事件名", LogTag::EventLog);
    return std::nullopt;
  }
  QVSoundScript* host = QVSoundScript::Instance();
  if (!host) {
    SoundLog::LogError("sound host is not running; " + eventName + " plays nothing", LogTag::SystemLog);
    return std::nullopt;
  }
  // A null returnData means that no earlier execution is addressed.
  return host->ExecuteSoundEvent(event, parent, returnData);
}

std::shared_ptr<engine::AudioClip> SoundManager::LoadAudioClip(const std::string& path,
                                                               engine::AudioSource*) {
  return LoadAudioClip(path);
}

void SoundManager::ReleaseAllInActiveAudioClips() {
  if (QVSoundScript* host = QVSoundScript::Instance()) host->ReleaseAllInActiveAudioClips();
}

std::vector<engine::AudioSource*> SoundManager::GetAudioSourceByContainerCacheID(int id) {
  QVSoundScript* host = QVSoundScript::Instance();
  return host ? host->GetAudioSourceByContainerCacheID(id) : std::vector<engine::AudioSource*>{};
}

engine::AudioSource* SoundManager::GetAudioSourceByEventName(const std::string& eventName) {
  if (eventName.empty()) return nullptr;
  QVSoundScript* host = QVSoundScript::Instance();
  PlayContainerManager* players = host ? host->ContainerManager() : nullptr;
  // The lookup runs only when there is a player manager, so a null event also stands for a missing
  // host or manager. The single check below therefore guarantees that players can be dereferenced.
  std::shared_ptr<SoundEvent> event = players ? FindEvent(eventName) : nullptr;
  if (!event) return nullptr;
  const std::vector<engine::AudioSource*> sources = players->GetAudioSourcesOfEvent(*event);
  return sources.empty() ? nullptr : sources.front();
}

bool SoundManager::IsBGMMute() {
  QVSoundScript* host = QVSoundScript::Instance();
  // Without a host the saved flag answers, so the mute state can be asked before the host exists.
  return host ? host->IsBGMMute() : GameSaveCache::IsBGMMute();
}

bool SoundManager::IsOtherMute() {
  QVSoundScript* host = QVSoundScript::Instance();
  return host ? host->IsOtherMute() : GameSaveCache::IsOtherMute();
}

}  // namespace QVLibraryUnitySound
