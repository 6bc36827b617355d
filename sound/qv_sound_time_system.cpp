/*
 * Keeps tasks in a list and walks it once per update, starting new tasks and firing due ones.
 * Callbacks may add or remove tasks during the walk, which is why the next position is kept in a
 * member that the removal methods can correct.
 */
#include "sound/qv_sound_time_system.h"

#include <algorithm>

namespace QVLibraryUnitySound {

std::shared_ptr<DelayTask> QVSoundTimeSystem::AddDelayTask(float seconds, std::function<void()> callback,
                                                           bool fromContainer,
                                                           const std::string& subEventName,
                                                           const std::string& containerName) {
  auto task = std::make_shared<DelayTask>();
  task->seconds = seconds;
  task->onFinish = std::move(callback);
  task->fromContainer = fromContainer;
  task->subEventName = subEventName;
  task->containerNmae = containerName;
  mLinkedList.push_back(task);
  return task;
}

void QVSoundTimeSystem::OnUpdate(float deltaSeconds) {
  mCurSeconds += deltaSeconds;
  walking_ = true;
  for (auto it = mLinkedList.begin(); it != mLinkedList.end(); it = walkNext_) {
    walkNext_ = std::next(it);
    std::shared_ptr<DelayTask> task = *it;
    // Starting takes an update of its own. With steps of 0.5 s, a 1 s task first seen at 0.5 ends
    // at 1.5 and fires in the third update.
    if (task->timeDelayState == TimeDelayState::NoStart) {
      task->timeDelayState = TimeDelayState::Started;
      task->startTime = mCurSeconds;
      task->endTime = mCurSeconds + task->seconds;
    } else if (task->timeDelayState == TimeDelayState::Started && mCurSeconds >= task->endTime) {
      // Taken out before its callbacks run, so a callback that removes its own task finds nothing
      // to erase.
      mLinkedList.erase(it);
      if (task->onFinishCache) task->onFinishCache(task);
      if (task->onFinish) {
        // Moved to a local so that the task no longer holds the callback while it runs.
        std::function<void()> finish = std::move(task->onFinish);
        task->onFinish = nullptr;
        finish();
      }
      task->timeDelayState = TimeDelayState::Finished;
    }
  }
  walking_ = false;
}

void QVSoundTimeSystem::RemoveDelayTime(const std::shared_ptr<DelayTask>& task) {
  auto it = std::find(mLinkedList.begin(), mLinkedList.end(), task);
  if (it == mLinkedList.end()) return;
  // Erasing the node the walk goes to next would leave its iterator dangling.
  if (walking_ && it == walkNext_) walkNext_ = std::next(it);
  mLinkedList.erase(it);
}

void QVSoundTimeSystem::RemoveAllDelayTime() {
  mLinkedList.clear();
  // Makes a walk in progress stop after the current task.
  walkNext_ = mLinkedList.end();
}

}  // namespace QVLibraryUnitySound
