/*
 * Keeps the running players of one container name and passes requests on to them. Single requests
 * go through Execute, which picks one record by play id or falls back to all of them; requests for
 * all go through ExecuteAll. An ended player is only filed by Remove and leaves at the end of
 * OnUpdate, while a stop without fade takes records out immediately. Operations can change the
 * record list through player callbacks, so the loops that call players work on a copy or return
 * right after the call.
 */
#include "sound/play_container_cache.h"

#include <fmt/format.h>

#include <algorithm>

#include "sound/container_player_base.h"
#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

// Appending keeps the list in start order, and the manager's limit check relies on that when it
// takes the front record as the oldest.
void PlayContainerCache::AddPlayCacheData(const std::shared_ptr<ContainerBase>& container,
                                          const engine::Ref<engine::Transform>& parent, int playId,
                                          const std::shared_ptr<ContainerPlayerBase>& player) {
  auto record = std::make_shared<PlayContainerCacheData>();
  record->containerBase = container;
  record->parentTrans = parent;
  record->containerPlayID = playId;
  record->containerPlayerBase = player;
  m_PlayContainerList.push_back(std::move(record));
}

// An id that has no record here is ignored, which lets the manager offer the same id to each set.
// Until the next OnUpdate the filed record still counts for HasPause, HasMutex and the play limit.
void PlayContainerCache::Remove(int playId) {
  if (std::shared_ptr<PlayContainerCacheData> record = GetContainerCacheData(playId))
    m_RemovePlayContainerList.push_back(std::move(record));
}

std::shared_ptr<PlayContainerCacheData> PlayContainerCache::GetContainerCacheData(int playId) const {
  for (const auto& record : m_PlayContainerList)
    if (record->containerPlayID == playId) return record;
  return nullptr;
}

void PlayContainerCache::OnUpdate(float deltaSeconds) {
  // A snapshot: players that end during the step keep their records until its end.
  std::vector<std::shared_ptr<PlayContainerCacheData>> records = m_PlayContainerList;
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if ((*it)->containerPlayerBase) (*it)->containerPlayerBase->OnUpdate(deltaSeconds);
  if (!m_PlayContainerList.empty()) {
    // Matches by record pointer, not by id, so filing a record twice or having it already erased
    // by a stop does no harm.
    for (auto it = m_RemovePlayContainerList.rbegin(); it != m_RemovePlayContainerList.rend(); ++it)
      std::erase(m_PlayContainerList, *it);
  }
  m_RemovePlayContainerList.clear();
}

// A valid id that is missing does not spill over to the other instances: ExecuteByID reports it
// and still answers true. Only -1 reaches all.
void PlayContainerCache::Execute(const SubEventDataArg& arg, int playId, const PlayerOperation& operation) {
  if (!ExecuteByID(arg, playId, operation)) ExecuteAll(arg, operation);
}

bool PlayContainerCache::ExecuteByID(const SubEventDataArg& arg, int playId,
                                     const PlayerOperation& operation) {
  if (playId == -1) return false;
  for (auto it = m_PlayContainerList.rbegin(); it != m_PlayContainerList.rend(); ++it) {
    if ((*it)->containerPlayID != playId) continue;
    // Holding the player here keeps it alive while the operation erases its record, as Stop does.
    // The loop has to return right after, because that erase invalidates the iterator.
    std::shared_ptr<ContainerPlayerBase> player = (*it)->containerPlayerBase;
    if (player) operation(*player, arg);
    return true;
  }
  SoundLog::LogError(fmt::format("id为 {0} 的 {1} 容器没有处于播放状态", playId, containerName),
                     LogTag::EventLog);
  return true;
}

void PlayContainerCache::ExecuteAll(const SubEventDataArg& arg, const PlayerOperation& operation) {
  // The copied pointers keep each record and its player alive until the walk is done, even if an
  // operation removes them from the live list.
  std::vector<std::shared_ptr<PlayContainerCacheData>> records = m_PlayContainerList;
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if ((*it)->containerPlayerBase) operation(*(*it)->containerPlayerBase, arg);
}

bool PlayContainerCache::HasPause() const {
  return std::any_of(m_PlayContainerList.begin(), m_PlayContainerList.end(), [](const auto& record) {
    return record->containerPlayerBase && record->containerPlayerBase->IsPause;
  });
}

// With a length of 2 and instances that have played 5 and 1.5, the newer one is still inside the
// window, so the answer is true. With 5 and 3 it is false, although both may still be sounding.
bool PlayContainerCache::HasMutex(float length) const {
  if (length <= 0.0f) return !m_PlayContainerList.empty();
  for (auto it = m_PlayContainerList.rbegin(); it != m_PlayContainerList.rend(); ++it) {
    const auto& player = (*it)->containerPlayerBase;
    float played = player ? player->ContainerPlayerTimeLength() : 0.0f;
    if (played <= length) return true;
  }
  return false;
}

void PlayContainerCache::EraseLive(int playId) {
  std::erase_if(m_PlayContainerList,
                [playId](const auto& record) { return record->containerPlayID == playId; });
}

void PlayContainerCache::Stop(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [this](ContainerPlayerBase& player, const SubEventDataArg& a) {
    player.StopContainer(a);
    // With a fade the record has to stay, since OnUpdate is what steps the player through the
    // fade; it leaves once the player is filed as over.
    if (a.timeLength <= 0.0f) EraseLive(player.ContainerCacheID);
  });
}

void PlayContainerCache::StopAll(const SubEventDataArg& arg) {
  ExecuteAll(arg, [](ContainerPlayerBase& player, const SubEventDataArg& a) { player.StopContainer(a); });
  // Clearing waits until every player has been told to stop. With a fade the records remain, so
  // the players keep being updated.
  if (arg.timeLength <= 0.0f) m_PlayContainerList.clear();
}

void PlayContainerCache::Pause(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.PauseContainer(a); });
}
void PlayContainerCache::PauseAll(const SubEventDataArg& arg) {
  ExecuteAll(arg, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.PauseContainer(a); });
}
void PlayContainerCache::Resume(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.ResumeContainer(a); });
}
void PlayContainerCache::ResumeAll(const SubEventDataArg& arg) {
  ExecuteAll(arg, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.ResumeContainer(a); });
}
// Ends the looping only and leaves the player running, so neither the records nor the argument are
// touched.
void PlayContainerCache::Break(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg&) { p.StopContainerLoop(); });
}
void PlayContainerCache::Mute(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.MuteContainer(a); });
}
void PlayContainerCache::UnMute(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.UnMuteContainer(a); });
}
void PlayContainerCache::UnMuteAll(const SubEventDataArg& arg) {
  ExecuteAll(arg, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.UnMuteContainer(a); });
}
// Goes to every player whatever its container; the type is handed on, and the choice is left to
// the player.
void PlayContainerCache::MuteByType(const SubEventDataArg& arg, ContainerType type) {
  ExecuteAll(arg, [type](ContainerPlayerBase& p, const SubEventDataArg& a) { p.MuteSoundByType(a, type); });
}
void PlayContainerCache::UnMuteByType(const SubEventDataArg& arg, ContainerType type) {
  ExecuteAll(arg, [type](ContainerPlayerBase& p, const SubEventDataArg& a) { p.UnMuteSoundByType(a, type); });
}
void PlayContainerCache::SetVolume(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.SetVolumeContainer(a); });
}
void PlayContainerCache::ResetVolume(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.ResetVolumeContainer(a); });
}
void PlayContainerCache::ResetAllVolume(const SubEventDataArg& arg) {
  ExecuteAll(arg, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.ResetVolumeContainer(a); });
}
void PlayContainerCache::SetPitch(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.SetPitchContainer(a); });
}
void PlayContainerCache::ResetPitch(const SubEventDataArg& arg, int playId) {
  Execute(arg, playId, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.ResetPitchContainer(a); });
}
void PlayContainerCache::ResetAllPitch(const SubEventDataArg& arg) {
  ExecuteAll(arg, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.ResetPitchContainer(a); });
}
// Takes no play id, because overrides are stored by container name and so concern all instances of
// it.
void PlayContainerCache::SetLpf(const SubEventDataArg& arg) {
  ExecuteAll(arg, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.SetLpfContainer(a); });
}
void PlayContainerCache::SetHpf(const SubEventDataArg& arg) {
  ExecuteAll(arg, [](ContainerPlayerBase& p, const SubEventDataArg& a) { p.SetHpfContainer(a); });
}

// Has its own loop instead of ExecuteAll because it runs in start order, where ExecuteAll goes
// from the newest back.
void PlayContainerCache::ResetLpf(const SubEventDataArg& arg) {
  std::vector<std::shared_ptr<PlayContainerCacheData>> records = m_PlayContainerList;
  for (const auto& record : records)
    if (record->containerPlayerBase) record->containerPlayerBase->ResetLpfContainer(arg);
}

void PlayContainerCache::ResetHpf(const SubEventDataArg& arg) {
  std::vector<std::shared_ptr<PlayContainerCacheData>> records = m_PlayContainerList;
  for (const auto& record : records)
    if (record->containerPlayerBase) record->containerPlayerBase->ResetHpfContainer(arg);
}

}  // namespace QVLibraryUnitySound
