/*
 * Holds run-time volume and pitch per element in a map that fills on demand: the first plain read
 * or set through an element copies its authored values in, and later sets change only that copy.
 * Calls that take just an id cannot register, so for an unknown element they do nothing or return
 * none. After the ClearTempCache event the map is empty and elements start from their authored
 * values again.
 */
#include "sound/temporary_game_cache.h"

#include "sound/container_tree_element.h"

namespace QVLibraryUnitySound {

// The callback captures this, so a copied cache would share a callback that clears the first one.
TemporaryGameCache::TemporaryGameCache()
    : clearCacheCallback_(std::make_shared<std::function<void(const CodeEventArg*)>>(
          [this](const CodeEventArg* argument) { ClearCache(argument); })) {
  CodeEventManager::Instance().RegisterEvent(CodeEventType::ClearTempCache, clearCacheCallback_);
}

// The pointer survives later insertions, as std::map nodes do not move, but not ClearCache.
TemporaryGameData* TemporaryGameCache::Find(int elementId) {
  auto it = mSoundCacheDic.find(elementId);
  return it == mSoundCacheDic.end() ? nullptr : &it->second;
}

void TemporaryGameCache::TryRegisterSoundCache(const std::shared_ptr<ContainerTreeElement>& element,
                                               bool mute) {
  // The Contains check protects values set by events: a second registration changes nothing, its
  // mute argument included.
  if (!element || !element->referenceContainer() || Contains(element->m_ID)) return;
  TemporaryGameData data;
  data.volume.Init(element->GetVolume());
  data.pitch.Init(element->GetPitch());
  data.volumeAdd = element->GetVolumeAddData();
  data.pitchAdd = element->GetPitchAddData();
  data.isMute = mute;
  mSoundCacheDic.emplace(element->m_ID, std::move(data));
}

void TemporaryGameCache::SetIsMute(int elementId, bool mute) {
  if (TemporaryGameData* data = Find(elementId)) data->isMute = mute;
}

void TemporaryGameCache::SetIsMuteAll(bool mute) {
  for (auto& [id, data] : mSoundCacheDic) data.isMute = mute;
}

std::optional<float> TemporaryGameCache::GetVolume(int elementId) const {
  auto it = mSoundCacheDic.find(elementId);
  if (it == mSoundCacheDic.end()) return std::nullopt;
  const TemporaryGameData& data = it->second;
  // Mute returns before the addition is asked for, so a muted element makes no draw.
  if (data.isMute) return 0.0f;
  return data.volume.GetValue() + (data.volumeAdd ? data.volumeAdd->GetAddition() : 0.0f);
}

std::optional<float> TemporaryGameCache::GetPitch(int elementId) const {
  auto it = mSoundCacheDic.find(elementId);
  if (it == mSoundCacheDic.end()) return std::nullopt;
  const TemporaryGameData& data = it->second;
  return data.pitch.GetValue() + (data.pitchAdd ? data.pitchAdd->GetAddition() : 0.0f);
}

float TemporaryGameCache::GetContainerVolume(const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return 1.0f;
  if (TemporaryGameData* data = Find(element->m_ID)) return data->volume.GetValue();
  // Registering does nothing for an element without a container, so the authored value is returned
  // directly.
  TryRegisterSoundCache(element, false);
  return element->GetVolume();
}

float TemporaryGameCache::GetContainerPitch(const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return 1.0f;
  if (TemporaryGameData* data = Find(element->m_ID)) return data->pitch.GetValue();
  TryRegisterSoundCache(element, false);
  return element->GetPitch();
}

void TemporaryGameCache::SetVolume(const std::shared_ptr<ContainerTreeElement>& element, float volume) {
  if (!element) return;
  // Registering first records the authored volume as the base before the new value goes in. The
  // lookup can still fail for an element without a container.
  TryRegisterSoundCache(element, false);
  if (TemporaryGameData* data = Find(element->m_ID)) data->volume.SetVaryValue(volume);
}

void TemporaryGameCache::SetPitch(const std::shared_ptr<ContainerTreeElement>& element, float pitch) {
  if (!element) return;
  TryRegisterSoundCache(element, false);
  if (TemporaryGameData* data = Find(element->m_ID)) data->pitch.SetVaryValue(pitch);
}

void TemporaryGameCache::ResetVolume(int elementId) {
  if (TemporaryGameData* data = Find(elementId)) data->volume.ResetValue();
}

void TemporaryGameCache::ResetPitch(int elementId) {
  if (TemporaryGameData* data = Find(elementId)) data->pitch.ResetValue();
}

void TemporaryGameCache::ResetVolumeAll() {
  for (auto& [id, data] : mSoundCacheDic) data.volume.ResetValue();
}

void TemporaryGameCache::ResetPitchAll() {
  for (auto& [id, data] : mSoundCacheDic) data.pitch.ResetValue();
}

void TemporaryGameCache::ClearCache(const CodeEventArg*) { mSoundCacheDic.clear(); }

}  // namespace QVLibraryUnitySound
