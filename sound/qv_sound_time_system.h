#pragma once
// The sound library's delay timer: callbacks after a number of seconds of its own clock, which
// advances only by the deltas its host hands it. A task starts in the first update that sees it and
// fires at the earliest in the update after that.

#include <list>
#include <memory>
#include <string>

#include "sound/delay_task.h"

namespace QVLibraryUnitySound {

class QVSoundTimeSystem {
 public:
  std::shared_ptr<DelayTask> AddDelayTask(float seconds, std::function<void()> callback, bool fromContainer,
                                          const std::string& subEventName, const std::string& containerName);
  void OnUpdate(float deltaSeconds);
  // Takes the task out without calling anything.
  void RemoveDelayTime(const std::shared_ptr<DelayTask>& task);
  void RemoveAllDelayTime();

  float CurrentSeconds() const { return mCurSeconds; }
  size_t Count() const { return mLinkedList.size(); }

 private:
  using List = std::list<std::shared_ptr<DelayTask>>;

  float mCurSeconds = 0.0f;
  List mLinkedList;
  // The successor the running walk continues with; moved on when that task is removed under it.
  List::iterator walkNext_;
  bool walking_ = false;
};

}  // namespace QVLibraryUnitySound
