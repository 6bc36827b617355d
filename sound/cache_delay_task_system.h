#pragma once
// The delay timer with its pending tasks filed by container tree element, so that stopping a
// container, or a whole branch of the tree, drops its pending tasks.

#include <map>
#include <memory>
#include <vector>

#include "sound/qv_sound_time_system.h"

namespace QVLibraryUnitySound {

class TreeElement;

class CacheDelayTaskSystem {
 public:
  std::shared_ptr<DelayTask> AddDelayTask(int elementId, float seconds, std::function<void()> callback,
                                          bool fromContainer, const std::string& subEventName,
                                          const std::string& containerName);
  void OnUpdate(float deltaSeconds) { m_QVSoundTimeSystem.OnUpdate(deltaSeconds); }
  // Drops the task without calling it.
  void RemoveDelayTime(const std::shared_ptr<DelayTask>& task);
  // Drops the pending tasks of the element and of every element below it, without calling them.
  void RemoveDelayTime(const TreeElement& element);
  void RemoveFromCache(const std::shared_ptr<DelayTask>& task);
  void AddDelayTaskCache(int elementId, const std::shared_ptr<DelayTask>& task);
  void RemoveAllDelayTime();

  const QVSoundTimeSystem& TimeSystem() const { return m_QVSoundTimeSystem; }
  size_t PendingCount(int elementId) const;

 private:
  QVSoundTimeSystem m_QVSoundTimeSystem;
  std::map<int, std::vector<std::shared_ptr<DelayTask>>> m_CacheCallBackDic;
};

}  // namespace QVLibraryUnitySound
