#pragma once
// The play records of one container, by the container's name: one record per running player, the
// oldest first. Requests reach one record by its play id, or all of them for id -1.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "sound/sound_enums.h"
#include "sound/sub_event_data_arg.h"

namespace QVLibraryUnitySound {

class ContainerBase;
class ContainerPlayerBase;

struct PlayContainerCacheData {
  std::shared_ptr<ContainerBase> containerBase;
  engine::Ref<engine::Transform> parentTrans;
  int containerPlayID = -1;
  std::shared_ptr<ContainerPlayerBase> containerPlayerBase;
};

class PlayContainerCache {
 public:
  using PlayerOperation = std::function<void(ContainerPlayerBase&, const SubEventDataArg&)>;

  explicit PlayContainerCache(std::string name) : containerName(std::move(name)) {}

  void AddPlayCacheData(const std::shared_ptr<ContainerBase>& container,
                        const engine::Ref<engine::Transform>& parent, int playId,
                        const std::shared_ptr<ContainerPlayerBase>& player);
  // Files the record of that id for removal at the end of the next frame step.
  void Remove(int playId);
  std::shared_ptr<PlayContainerCacheData> GetContainerCacheData(int playId) const;
  const std::vector<std::shared_ptr<PlayContainerCacheData>>& GetContainerListCacheData() const {
    return m_PlayContainerList;
  }
  // Updates every player, newest first; records of players that ended leave afterwards.
  void OnUpdate(float deltaSeconds);
  void Execute(const SubEventDataArg& arg, int playId, const PlayerOperation& operation);
  // False for id -1; otherwise the newest record of that id gets the operation (a missing id is
  // reported) and the answer is true.
  bool ExecuteByID(const SubEventDataArg& arg, int playId, const PlayerOperation& operation);
  void ExecuteAll(const SubEventDataArg& arg, const PlayerOperation& operation);
  bool HasPause() const;
  // With a length above 0: some instance has played no longer than the length (players that are
  // not sound or music players count 0). With 0 or less: some instance exists.
  bool HasMutex(float length) const;

  // A stop without fade removes the stopped records at once.
  void Stop(const SubEventDataArg& arg, int playId);
  void StopAll(const SubEventDataArg& arg);
  void Pause(const SubEventDataArg& arg, int playId);
  void PauseAll(const SubEventDataArg& arg);
  void Resume(const SubEventDataArg& arg, int playId);
  void ResumeAll(const SubEventDataArg& arg);
  void Break(const SubEventDataArg& arg, int playId);
  void Mute(const SubEventDataArg& arg, int playId);
  void UnMute(const SubEventDataArg& arg, int playId);
  void UnMuteAll(const SubEventDataArg& arg);
  void MuteByType(const SubEventDataArg& arg, ContainerType type);
  void UnMuteByType(const SubEventDataArg& arg, ContainerType type);
  void SetVolume(const SubEventDataArg& arg, int playId);
  void ResetVolume(const SubEventDataArg& arg, int playId);
  void ResetAllVolume(const SubEventDataArg& arg);
  void SetPitch(const SubEventDataArg& arg, int playId);
  void ResetPitch(const SubEventDataArg& arg, int playId);
  void ResetAllPitch(const SubEventDataArg& arg);
  void SetLpf(const SubEventDataArg& arg);
  void SetHpf(const SubEventDataArg& arg);
  void ResetLpf(const SubEventDataArg& arg);  // oldest first
  void ResetHpf(const SubEventDataArg& arg);  // oldest first

  std::string containerName;

 private:
  void EraseLive(int playId);

  std::vector<std::shared_ptr<PlayContainerCacheData>> m_PlayContainerList;
  std::vector<std::shared_ptr<PlayContainerCacheData>> m_RemovePlayContainerList;
};

}  // namespace QVLibraryUnitySound
