/*
 * Keeps each delay task in two places: the time system, which runs it, and a map from element id
 * to pending tasks, which lets a branch be cancelled. Every removal has to update both, or the map
 * would keep dead tasks or the timer would still fire cancelled ones. A task that finishes by
 * itself leaves the map through its onFinishCache callback.
 */
#include "sound/cache_delay_task_system.h"

#include <algorithm>

#include "sound/tree_element.h"

namespace QVLibraryUnitySound {

std::shared_ptr<DelayTask> CacheDelayTaskSystem::AddDelayTask(int elementId, float seconds,
                                                              std::function<void()> callback,
                                                              bool fromContainer,
                                                              const std::string& subEventName,
                                                              const std::string& containerName) {
  std::shared_ptr<DelayTask> task = m_QVSoundTimeSystem.AddDelayTask(
      seconds, std::move(callback), fromContainer, subEventName, containerName);
  // The callback captures this, so the system must stay alive and at the same address while a task
  // can still finish.
  task->onFinishCache = [this](const std::shared_ptr<DelayTask>& finished) { RemoveFromCache(finished); };
  AddDelayTaskCache(elementId, task);
  return task;
}

void CacheDelayTaskSystem::AddDelayTaskCache(int elementId, const std::shared_ptr<DelayTask>& task) {
  m_CacheCallBackDic[elementId].push_back(task);
}

void CacheDelayTaskSystem::RemoveFromCache(const std::shared_ptr<DelayTask>& task) {
  for (auto it = m_CacheCallBackDic.begin(); it != m_CacheCallBackDic.end(); ++it) {
    auto& tasks = it->second;
    auto found = std::find(tasks.begin(), tasks.end(), task);
    if (found == tasks.end()) continue;
    // Erasing from the vector and then from the map invalidates the iterators in use, which is
    // harmless only because the function returns right after.
    tasks.erase(found);
    // The list of -1 (tasks of no element) stays.
    if (tasks.empty() && it->first != -1) m_CacheCallBackDic.erase(it);
    return;
  }
}

void CacheDelayTaskSystem::RemoveDelayTime(const std::shared_ptr<DelayTask>& task) {
  if (!task) return;
  m_QVSoundTimeSystem.RemoveDelayTime(task);
  RemoveFromCache(task);
}

void CacheDelayTaskSystem::RemoveDelayTime(const TreeElement& element) {
  // Children are handled before the element's own lookup, because that lookup returns early when
  // the element itself has nothing pending.
  for (const std::shared_ptr<TreeElement>& child : element.children())
    if (child) RemoveDelayTime(*child);
  auto it = m_CacheCallBackDic.find(element.id());
  if (it == m_CacheCallBackDic.end()) return;
  for (const std::shared_ptr<DelayTask>& task : it->second) m_QVSoundTimeSystem.RemoveDelayTime(task);
  m_CacheCallBackDic.erase(it);
}

void CacheDelayTaskSystem::RemoveAllDelayTime() {
  m_CacheCallBackDic.clear();
  m_QVSoundTimeSystem.RemoveAllDelayTime();
}

size_t CacheDelayTaskSystem::PendingCount(int elementId) const {
  auto it = m_CacheCallBackDic.find(elementId);
  return it == m_CacheCallBackDic.end() ? 0 : it->second.size();
}

}  // namespace QVLibraryUnitySound
